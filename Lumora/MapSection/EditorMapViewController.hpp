#pragma once

#include "Lumora/EditorWindow/EditorSplitPanes.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"

#include <QMenu>
#include <QPointer>

#include <memory>

class EditorFileBarController;
class EditorMapBarController;
class EditorMapSidebarController;
class SplitViewTracker;

/// The editor window's map section: a splitter with the file bar (the window's files as a list or a grid), the map
/// bar and, when the user turns it on, the location sidebar. It makes and replaces the panes from the user's
/// settings, keeps the first divider as a ratio of the section's width under "MapSectionFileViewSplitRatio",
/// titles the window, turns the Edit menu's copy, cut and paste into those of the location tags and forwards the
/// map's zoom commands to the map bar.
class EditorMapViewController : public EditorViewController {
public:
    /// Makes the window's map section this controller.
    static void registerSection();

    explicit EditorMapViewController(const std::shared_ptr<EditorWindowController>& window);
    ~EditorMapViewController() override;

    QSplitter* splitView() const { return panes_->splitView(); }
    QWidget* fileContainerView() const { return panes_->fileContainerView(); }
    QWidget* mapContainerView() const { return panes_->contentContainerView(); }
    QWidget* sidebarContainerView() const { return panes_->sidebarContainerView(); }
    /// The menus of the copy-location and complete-location toolbar buttons (the item set owns them).
    QMenu* pasteboardMenu() const { return pasteboardMenu_; }
    QMenu* autocompleteMenu() const { return autocompleteMenu_; }
    EditorFileBarController* fileBarController() const { return fileBarController_.get(); }
    EditorMapBarController* mapBarController() const { return mapBarController_.get(); }
    EditorMapSidebarController* sidebarController() const { return sidebarController_.get(); }
    EditorBarController* currentSidebarController() const override;
    SplitViewTracker* splitViewTracker() const { return splitViewTracker_.get(); }

    void setupView() override;
    void setupToolbar() override;
    void setupTouchBar() override;
    void focusFiles() override;
    void focusContent() override;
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

    /// A new file bar of the stored view mode, in place of the previous one.
    void reloadFileBar();
    /// The list bar's columns (thumbnail, source, the GPS position when the setting says so, save); nothing for a
    /// grid or while the window shows another section.
    void reloadFileColumns();
    /// Shows or hides the sidebar as the setting says, then centres the divider.
    void reloadSidebar();
    void saveSplitRatio() { panes_->saveSplitRatio(); }

protected:
    QWidget* loadSectionView() override;

private:
    /// Shows or hides the sidebar as the setting says.
    void installSidebar();
    void installMapBar();
    void setupActions();
    void userDefaultsDidSetKey(const platform::Notification& note);
    void splitViewWillStartResizing();
    void splitViewDidEndResizing();
    void reloadWindowAndTouchBar();

    QPointer<EditorSplitPanes> panes_;
    QPointer<QMenu> pasteboardMenu_;
    QPointer<QMenu> autocompleteMenu_;
    std::shared_ptr<EditorFileBarController> fileBarController_;
    std::shared_ptr<EditorMapBarController> mapBarController_;
    std::shared_ptr<EditorMapSidebarController> sidebarController_;
    std::shared_ptr<SplitViewTracker> splitViewTracker_;
    NoteSubscriber userDefaultsDidSetKeySubscriber_;
    NoteSubscriber splitViewWillStartResizingSubscriber_;
    NoteSubscriber splitViewDidEndResizingSubscriber_;
};
