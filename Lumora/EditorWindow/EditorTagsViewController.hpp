#pragma once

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

    QSplitter* splitView() const { return splitView_; }
    QWidget* fileContainerView() const { return fileContainerView_; }
    QWidget* tagContainerView() const { return tagContainerView_; }
    QWidget* sidebarContainerView() const { return sidebarContainerView_; }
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
    void saveSplitRatio();
    /// Puts the divider in the middle of the width the sidebar leaves, and stores that ratio.
    void centreSplit();
    void restoreSplitRatio();
    /// Centres the first selected tag row.
    void revealSelectedTagRow();

protected:
    QWidget* loadSectionView() override;

private:
    /// Puts the first divider `position` pixels from the left, the sidebar keeping its width.
    void setDividerPosition(int position);
    int sectionWidth() const;
    /// The sidebar view's width; 0 without a sidebar.
    int sidebarWidth() const;
    /// Shows or hides the sidebar as the setting says.
    void installSidebar();
    void userDefaultsDidSetKey(const platform::Notification& note);
    void splitViewWillStartResizing();
    void splitViewDidEndResizing();
    void reloadWindowAndTouchBar();

    QPointer<QSplitter> splitView_;
    QPointer<QWidget> fileContainerView_;
    QPointer<QWidget> tagContainerView_;
    QPointer<QWidget> sidebarContainerView_;
    std::shared_ptr<EditorFileBarController> fileBarController_;
    std::shared_ptr<EditorTagBarController> tagBarController_;
    std::shared_ptr<EditorBarController> sidebarController_;
    std::shared_ptr<SplitViewTracker> splitViewTracker_;
    NoteSubscriber userDefaultsDidSetKeySubscriber_;
    NoteSubscriber splitViewWillStartResizingSubscriber_;
    NoteSubscriber splitViewDidEndResizingSubscriber_;
};
