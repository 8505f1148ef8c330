#pragma once

#include "Lumora/EditorWindow/EditorFileSectionController.hpp"

#include <functional>
#include <memory>

class EditorBarController;
class EditorTagBarController;

/// The editor window's tags section: a splitter with the file bar (the window's files as a list or a grid), the tag
/// bar (the tag table of the selected files) and, when the editing sidebar is on, the sidebar. It keeps the first
/// divider as a ratio of the section's width under "TagsSectionFileViewSplitRatio", titles the window and sends copy,
/// cut and paste to the tag table's values.
class EditorTagsViewController : public EditorFileSectionController {
public:
    /// Makes the editing sidebar on the section.
    using SidebarFactory = std::function<std::shared_ptr<EditorBarController>(EditorViewController& section)>;

    /// Makes the window's tags section this controller.
    static void registerSection();
    /// The sidebar's maker (none: the sidebar stays off whatever the setting says).
    static void setSidebarFactory(SidebarFactory factory);

    explicit EditorTagsViewController(const std::shared_ptr<EditorWindowController>& window);
    ~EditorTagsViewController() override;

    QWidget* tagContainerView() const { return contentContainerView(); }
    EditorTagBarController* tagBarController() const { return tagBarController_.get(); }

    void setupToolbar() override;
    void setupTouchBar() override;
    std::string windowTitle() const override;
    bool canCopyContent() const override;
    bool canCutContent() const override;
    bool canPasteContent() const override;
    void copySectionContent() override;
    void cutSectionContent() override;
    void pasteSectionContent() override;

    /// A new tag bar, scrolled where the previous one was.
    void reloadTagBar();
    /// Centres the first selected tag row.
    void revealSelectedTagRow();

protected:
    void installContentBar() override { reloadTagBar(); }
    EditorBarController* contentBarController() const override;
    std::shared_ptr<EditorBarController> makeSidebar() override;
    /// The two tag counts.
    void addFileColumns(std::vector<std::unique_ptr<FileItemTableCellView>>& types) const override;

private:
    std::shared_ptr<EditorTagBarController> tagBarController_;
};
