#pragma once

#include "Lumora/EditorWindow/EditorFileSectionController.hpp"

#include <QMenu>
#include <QPointer>

#include <memory>

class EditorMapBarController;
class EditorMapSidebarController;

/// The editor window's map section: a splitter with the file bar (the window's files as a list or a grid), the map
/// bar and, when the user turns it on, the location sidebar. It keeps the first divider as a ratio of the section's
/// width under "MapSectionFileViewSplitRatio", titles the window, turns the Edit menu's copy, cut and paste into
/// those of the location tags and forwards the map's zoom commands to the map bar.
class EditorMapViewController : public EditorFileSectionController {
public:
    /// Makes the window's map section this controller.
    static void registerSection();

    explicit EditorMapViewController(const std::shared_ptr<EditorWindowController>& window);
    ~EditorMapViewController() override;

    QWidget* mapContainerView() const { return contentContainerView(); }
    /// The menus of the copy-location and complete-location toolbar buttons (the item set owns them).
    QMenu* pasteboardMenu() const { return pasteboardMenu_; }
    QMenu* autocompleteMenu() const { return autocompleteMenu_; }
    EditorMapBarController* mapBarController() const { return mapBarController_.get(); }
    EditorMapSidebarController* sidebarController() const;

    void setupToolbar() override;
    void setupTouchBar() override;
    std::string windowTitle() const override;
    /// Copy, cut and paste go to the location tags of the selected files.
    bool canCopyContent() const override;
    bool canCutContent() const override;
    bool canPasteContent() const override;
    void copySectionContent() override;
    void cutSectionContent() override;
    void pasteSectionContent() override;

    /// The map bar's commands, while there is a map bar.
    bool canCenterSelection() const;
    bool canZoomToFit() const;
    bool canZoomIn() const;
    bool canZoomOut() const;
    void centerSelection();
    void zoomToFit();
    void zoomIn();
    void zoomOut();

protected:
    void installContentBar() override;
    EditorBarController* contentBarController() const override;
    std::shared_ptr<EditorBarController> makeSidebar() override;
    /// The GPS position.
    void addFileColumns(std::vector<std::unique_ptr<FileItemTableCellView>>& types) const override;

private:
    void setupActions();

    QPointer<QMenu> pasteboardMenu_;
    QPointer<QMenu> autocompleteMenu_;
    std::shared_ptr<EditorMapBarController> mapBarController_;
};
