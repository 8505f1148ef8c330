#pragma once

#include "Lumora/EditorWindow/EditorSplitPanes.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"

#include <QPointer>
#include <QSplitter>

#include <memory>
#include <vector>

class EditorBarController;
class EditorFileBarController;
class FileItemTableCellView;
class SplitViewTracker;

/// The base of the sections that show the window's files beside their own content (tags, map): a splitter with the
/// file bar (a list or a grid), the section's content bar and, when the user turns it on, its sidebar. It makes and
/// replaces the file bar and the sidebar from the section's settings, keeps the first divider as a ratio of the
/// section's width under the section's key, tells the bars of divider drags and live resizes, and gives the window
/// the number of its files as subtitle.
class EditorFileSectionController : public EditorViewController {
public:
    ~EditorFileSectionController() override;

    QSplitter* splitView() const { return panes_ ? panes_->splitView() : nullptr; }
    QWidget* fileContainerView() const { return panes_ ? panes_->fileContainerView() : nullptr; }
    QWidget* sidebarContainerView() const { return panes_ ? panes_->sidebarContainerView() : nullptr; }
    EditorFileBarController* fileBarController() const { return fileBarController_.get(); }
    EditorBarController* currentSidebarController() const override { return sidebarController_.get(); }
    SplitViewTracker* splitViewTracker() const { return splitViewTracker_.get(); }

    /// The file bar, the content bar, the sidebar as its setting says, the columns, the window's state.
    void setupView() override;
    void focusFiles() override;
    void focusContent() override;
    void focusSidebar() override;
    void scrollToSelectedFiles() override;
    TitleVisibility windowTitleVisibility() const override { return TitleVisibility::hidden; }
    /// The number of files in the window, selected or not.
    std::string windowSubtitle() const override;
    std::optional<std::size_t> takeDropFilesIndex() override;
    void windowWillStartLiveResize() override;
    void windowDidEndLiveResize() override;
    void startObservations() override;
    void stopObservations() override;

    /// A new file bar of the stored view mode, in place of the previous one.
    void reloadFileBar();
    /// The list bar's columns: thumbnail, source, the section's own when its setting says so, save; nothing for a
    /// grid or while the window shows another section.
    void reloadFileColumns();
    /// Shows or hides the sidebar as the setting says, then centres the divider.
    void reloadSidebar();
    void saveSplitRatio();

protected:
    EditorFileSectionController(const std::shared_ptr<EditorWindowController>& window, EditorContentSection section);

    QWidget* loadSectionView() override;
    QWidget* contentContainerView() const { return panes_ ? panes_->contentContainerView() : nullptr; }

    /// Puts the section's content bar in `contentContainerView()`.
    virtual void installContentBar() = 0;
    /// The content bar (tag bar, map bar); none before it is installed.
    virtual EditorBarController* contentBarController() const = 0;
    /// A new sidebar for the section; none keeps the sidebar off.
    virtual std::shared_ptr<EditorBarController> makeSidebar() = 0;
    /// The list columns of the section's own, between the source and the save columns.
    virtual void addFileColumns(std::vector<std::unique_ptr<FileItemTableCellView>>& types) const = 0;

private:
    /// Shows or hides the sidebar as the setting says.
    void installSidebar();
    void userDefaultsDidSetKey(const platform::Notification& note);
    void splitViewWillStartResizing();
    void splitViewDidEndResizing();
    void reloadWindowAndTouchBar();

    QPointer<EditorSplitPanes> panes_;
    std::shared_ptr<EditorFileBarController> fileBarController_;
    std::shared_ptr<EditorBarController> sidebarController_;
    std::shared_ptr<SplitViewTracker> splitViewTracker_;
    NoteSubscriber userDefaultsDidSetKeySubscriber_;
    NoteSubscriber splitViewWillStartResizingSubscriber_;
    NoteSubscriber splitViewDidEndResizingSubscriber_;
};
