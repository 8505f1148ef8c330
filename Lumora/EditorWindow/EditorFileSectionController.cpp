/*
 * Builds a section's file bar and sidebar from its user defaults and rebuilds them when those
 * change. setupView fills the panes once; afterwards userDefaultsDidSetKey replaces only the part
 * that the edited key governs. Focus, scrolling, drops and resizes are passed on to whichever bars
 * exist at that moment, so each call tests for null. The splitter belongs to the panes made in
 * loadSectionView, which therefore has to run before setupView and startObservations use it.
 */
#include "Lumora/EditorWindow/EditorFileSectionController.hpp"

#include "Lumora/EditorWindow/EditorBarController.hpp"
#include "Lumora/EditorWindow/EditorFileBars.hpp"
#include "Lumora/EditorWindow/EditorFileListBarController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/FileBrowser/FileSaveTableCellView.hpp"
#include "Lumora/FileBrowser/FileSourceTableCellView.hpp"
#include "Lumora/FileBrowser/FileThumbnailTableCellView.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/SharedViews/SplitViewTracker.hpp"
#include "Platform/UserDefaults.hpp"

EditorFileSectionController::EditorFileSectionController(const std::shared_ptr<EditorWindowController>& window,
                                                         EditorContentSection section)
    : EditorViewController(window, section) {}

EditorFileSectionController::~EditorFileSectionController() = default;

QWidget* EditorFileSectionController::loadSectionView() {
    // Held in a QPointer, which turns null when the panes are deleted; the tests of panes_ in the
    // other methods rely on that.
    panes_ = new EditorSplitPanes(*UserDefaultsKeys::fileViewSplitRatio(section()));
    return panes_->view();
}

void EditorFileSectionController::setupView() {
    splitViewTracker_ = SplitViewTracker::make(splitView());
    reloadFileBar();
    installContentBar();
    // The stored ratio is the divider's at set-up: only switching the sidebar centres it.
    installSidebar();
    // Has to follow reloadFileBar, because the columns are given to the bar made there.
    reloadFileColumns();
    reloadWindowAndTouchBar();
}

void EditorFileSectionController::reloadWindowAndTouchBar() {
    if (const auto window = editorWindowController())
        window->reloadWindowState();
    dynamicTouchBar().reloadDisplayedItems();
}

// The panes.

void EditorFileSectionController::reloadFileBar() {
    // The new bar is made before the assignment lets go of the previous one. A new list bar has no
    // columns yet, so the callers run reloadFileColumns next.
    fileBarController_ = EditorFileBars::make(UserDefaultsKeys::fileViewMode(section())->read(), *this);
    fileBarController_->forceLoadIfNeeded();
    setFilledSubview(*fileContainerView(), fileBarController_->view());
}

void EditorFileSectionController::reloadFileColumns() {
    // The cast gives null for a grid as well as for no bar at all, and both end the method at the
    // test below.
    auto* listBar = dynamic_cast<EditorFileListBarController*>(fileBarController_.get());
    const auto window = editorWindowController();
    if (!listBar || !window || window->effectiveSection() != section())
        return;
    // With the setting off the list gets three columns: thumbnail, source and save. With it on,
    // the section's own come between source and save. Calling this again without a change costs
    // little, since setTableCellTypes returns early when the identifiers match.
    std::vector<std::unique_ptr<FileItemTableCellView>> types;
    types.push_back(std::make_unique<FileThumbnailTableCellView>());
    types.push_back(std::make_unique<FileSourceTableCellView>());
    if (UserDefaultsKeys::showsAllColumnsInFileList(section())->read())
        addFileColumns(types);
    types.push_back(std::make_unique<FileSaveTableCellView>());
    listBar->setTableCellTypes(std::move(types));
}

// Unlike installSidebar alone, this also centres the divider, which gives up its present position;
// setupView avoids it for that reason.
void EditorFileSectionController::reloadSidebar() {
    installSidebar();
    if (panes_)
        panes_->centreSplit();
}

void EditorFileSectionController::saveSplitRatio() {
    if (panes_)
        panes_->saveSplitRatio();
}

void EditorFileSectionController::installSidebar() {
    // The old sidebar is let go first, so it is already released here when makeSidebar builds its
    // successor, and with the setting off nothing is left to show.
    sidebarController_.reset();
    if (UserDefaultsKeys::editingSidebarState(section())->read() == EditingSidebarState::enabled)
        sidebarController_ = makeSidebar();
    if (sidebarController_)
        sidebarController_->forceLoadIfNeeded();
    // Null reaches the panes in two cases, when the setting is off and when makeSidebar returns
    // none.
    if (panes_)
        panes_->setSidebar(sidebarController_ ? sidebarController_->view() : nullptr);
}

// Hooks.

void EditorFileSectionController::focusFiles() {
    if (fileBarController_)
        fileBarController_->focusContent();
}

void EditorFileSectionController::focusContent() {
    if (EditorBarController* content = contentBarController())
        content->focusContent();
}

void EditorFileSectionController::focusSidebar() {
    if (sidebarController_)
        sidebarController_->focusContent();
}

void EditorFileSectionController::scrollToSelectedFiles() {
    if (fileBarController_)
        fileBarController_->scrollToSelection();
}

std::string EditorFileSectionController::windowSubtitle() const {
    // Without a list the subtitle is still made, with a count of 0.
    const auto list = metadataFileList();
    return TL("EditorMetadataWindowSubtitle", list ? list->files().size() : 0);
}

std::optional<std::size_t> EditorFileSectionController::takeDropFilesIndex() {
    return fileBarController_ ? fileBarController_->takeDropFilesIndex() : std::nullopt;
}

void EditorFileSectionController::windowWillStartLiveResize() {
    if (fileBarController_)
        fileBarController_->windowWillStartLiveResize();
    if (EditorBarController* content = contentBarController())
        content->windowWillStartLiveResize();
}

void EditorFileSectionController::windowDidEndLiveResize() {
    // The ratio is written when a resize ends, not while it runs. Divider drags do the same in
    // splitViewDidEndResizing.
    saveSplitRatio();
    if (fileBarController_)
        fileBarController_->windowDidEndLiveResize();
    if (EditorBarController* content = contentBarController())
        content->windowDidEndLiveResize();
}

void EditorFileSectionController::splitViewWillStartResizing() {
    if (fileBarController_)
        fileBarController_->splitViewWillStartResizing();
    if (EditorBarController* content = contentBarController())
        content->splitViewWillStartResizing();
}

void EditorFileSectionController::splitViewDidEndResizing() {
    saveSplitRatio();
    if (fileBarController_)
        fileBarController_->splitViewDidEndResizing();
    if (EditorBarController* content = contentBarController())
        content->splitViewDidEndResizing();
}

void EditorFileSectionController::startObservations() {
    // Needs the section to be owned by a shared_ptr already. The handlers below capture nothing
    // and get the section as an argument, so they hold no reference that would keep it alive.
    const auto self = std::static_pointer_cast<EditorFileSectionController>(shared_from_this());
    using Handler = std::function<void(EditorFileSectionController&, const platform::Notification&)>;
    // Delivered on the main thread because the handler replaces widgets, whichever thread sets the
    // default. The two splitter notes are instead handled on the thread that posts them.
    userDefaultsDidSetKeySubscriber_.subscribe(
        platform::UserDefaults::didSetKeyNotification(), platform::UserDefaults::standard().get(),
        NoteDelivery::mainThread, self,
        Handler([](EditorFileSectionController& section, const platform::Notification& note) {
            section.userDefaultsDidSetKey(note);
        }));
    splitViewWillStartResizingSubscriber_.subscribe(
        SplitViewTracker::willStartResizingNotification(), splitView(), NoteDelivery::postingThread, self,
        Handler([](EditorFileSectionController& section, const platform::Notification&) {
            section.splitViewWillStartResizing();
        }));
    splitViewDidEndResizingSubscriber_.subscribe(
        SplitViewTracker::didEndResizingNotification(), splitView(), NoteDelivery::postingThread, self,
        Handler([](EditorFileSectionController& section, const platform::Notification&) {
            section.splitViewDidEndResizing();
        }));
}

void EditorFileSectionController::stopObservations() {
    userDefaultsDidSetKeySubscriber_.unsubscribe();
    splitViewWillStartResizingSubscriber_.unsubscribe();
    splitViewDidEndResizingSubscriber_.unsubscribe();
}

// Called for edits of other defaults too; a key that is none of the three below changes nothing.
void EditorFileSectionController::userDefaultsDidSetKey(const platform::Notification& note) {
    const auto key = platform::UserDefaults::editedKeyName(note);
    if (!key)
        return;
    if (*key == UserDefaultsKeys::fileViewMode(section())->name()) {
        // The order matters: the bar first, then the columns it lacks, and last the window and
        // Touch Bar, which then see the new bar.
        reloadFileBar();
        reloadFileColumns();
        reloadWindowAndTouchBar();
    } else if (*key == UserDefaultsKeys::showsAllColumnsInFileList(section())->name()) {
        reloadFileColumns();
    } else if (*key == UserDefaultsKeys::editingSidebarState(section())->name()) {
        // Here the user has switched the sidebar, so the variant that centres the divider is the
        // right one.
        reloadSidebar();
        reloadWindowAndTouchBar();
    }
}
