#pragma once

#include "Lumora/EditorWindow/EditorSplitPanes.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Shared/UserChoices.hpp"

#include <QPointer>
#include <QSplitter>

#include <functional>
#include <memory>

class EditorBarController;
class EditorFileBarController;
class EditorTagBarController;
class SplitViewTracker;

/// The editor window's tags section: a splitter with the file bar (the window's files as a list or a grid), the tag
/// bar (the tag table of the selected files) and, when the editing sidebar is on, the sidebar. It makes and
/// replaces the bars from the user's settings, keeps the first divider as a ratio of the section's width under
/// "TagsSectionFileViewSplitRatio", titles the window and forwards resizes, focus and copy, cut and paste.
class EditorTagsViewController : public EditorViewController {
public:
    /// Makes the editing sidebar on the section.
    using SidebarFactory = std::function<std::shared_ptr<EditorBarController>(EditorViewController& section)>;

    /// Makes the window's tags section this controller.
    static void registerSection();
    /// The sidebar's maker (none: the sidebar stays off whatever the setting says).
    static void setSidebarFactory(SidebarFactory factory);

    explicit EditorTagsViewController(const std::shared_ptr<EditorWindowController>& window);
    ~EditorTagsViewController() override;

    QSplitter* splitView() const { return panes_->splitView(); }
    QWidget* fileContainerView() const { return panes_->fileContainerView(); }
    QWidget* tagContainerView() const { return panes_->contentContainerView(); }
    QWidget* sidebarContainerView() const { return panes_->sidebarContainerView(); }
    EditorFileBarController* fileBarController() const { return fileBarController_.get(); }
    EditorTagBarController* tagBarController() const { return tagBarController_.get(); }
    EditorBarController* currentSidebarController() const override { return sidebarController_.get(); }
    SplitViewTracker* splitViewTracker() const { return splitViewTracker_.get(); }

    void setupView() override;
    void setupToolbar() override;
    void setupTouchBar() override;
    void focusFiles() override;
    void focusContent() override;
    void focusSidebar() override;
    void scrollToSelectedFiles() override;
    TitleVisibility windowTitleVisibility() const override { return TitleVisibility::hidden; }
    std::string windowTitle() const override;
    /// The number of files in the window, selected or not.
    std::string windowSubtitle() const override;
    std::optional<std::size_t> takeDropFilesIndex() override;
    void windowWillStartLiveResize() override;
    void windowDidEndLiveResize() override;
    void startObservations() override;
    void stopObservations() override;
    bool canCopyContent() const override;
    bool canCutContent() const override;
    bool canPasteContent() const override;
    void copySectionContent() override;
    void cutSectionContent() override;
    void pasteSectionContent() override;

    /// A new file bar of the stored view mode, in place of the previous one.
    void reloadFileBar();
    /// The list bar's columns (thumbnail, source, the two tag counts when the setting of the window's section says
    /// so, save); nothing for a grid.
    void reloadFileColumns();
    /// A new tag bar, scrolled where the previous one was.
    void reloadTagBar();
    /// Shows or hides the sidebar as the setting says, then centres the divider.
    void reloadSidebar();
    void saveSplitRatio() { panes_->saveSplitRatio(); }
    /// Centres the first selected tag row.
    void revealSelectedTagRow();

protected:
    QWidget* loadSectionView() override;

private:
    /// Shows or hides the sidebar as the setting says.
    void installSidebar();
    void userDefaultsDidSetKey(const platform::Notification& note);
    void splitViewWillStartResizing();
    void splitViewDidEndResizing();
    void reloadWindowAndTouchBar();

    QPointer<EditorSplitPanes> panes_;
    std::shared_ptr<EditorFileBarController> fileBarController_;
    std::shared_ptr<EditorTagBarController> tagBarController_;
    std::shared_ptr<EditorBarController> sidebarController_;
    std::shared_ptr<SplitViewTracker> splitViewTracker_;
    NoteSubscriber userDefaultsDidSetKeySubscriber_;
    NoteSubscriber splitViewWillStartResizingSubscriber_;
    NoteSubscriber splitViewDidEndResizingSubscriber_;
};
