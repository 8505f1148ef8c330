#include "Lumora/MapSection/EditorMapViewController.hpp"

#include "Lumora/EditorWindow/EditorFileBarController.hpp"
#include "Lumora/EditorWindow/EditorFileBars.hpp"
#include "Lumora/EditorWindow/EditorFileListBarController.hpp"
#include "Lumora/EditorWindow/EditorSections.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/EditorWindow/ToolbarMenus.hpp"
#include "Lumora/FileBrowser/FileGPSTableCellView.hpp"
#include "Lumora/FileBrowser/FileSaveTableCellView.hpp"
#include "Lumora/FileBrowser/FileSourceTableCellView.hpp"
#include "Lumora/FileBrowser/FileThumbnailTableCellView.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/MapSection/EditorMapBarController.hpp"
#include "Lumora/MapSection/EditorMapSidebarController.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/SharedViews/SplitViewTracker.hpp"
#include "Platform/UserDefaults.hpp"


void EditorMapViewController::registerSection() {
    EditorSections::registerFactory(EditorContentSection::map,
                                    [](const std::shared_ptr<EditorWindowController>& window) {
                                        return EditorViewController::make<EditorMapViewController>(window);
                                    });
}

EditorMapViewController::EditorMapViewController(const std::shared_ptr<EditorWindowController>& window)
    : EditorViewController(window, EditorContentSection::map) {
    setupActions();
}

EditorMapViewController::~EditorMapViewController() = default;

void EditorMapViewController::setupActions() {
    // The actions never outlive the controller: its responder goes with it.
    const auto add = [this](const Selector& selector, void (EditorMapViewController::*command)(),
                            bool (EditorMapViewController::*test)() const) {
        responder()->addAction(
            selector,
            [this, command, test](QObject*) {
                if ((this->*test)())
                    (this->*command)();
            },
            [this, test](ValidatedItem&) { return (this->*test)(); });
    };
    add("mapCenterSelection:", &EditorMapViewController::centerSelection, &EditorMapViewController::canCenterSelection);
    add("mapZoomToFit:", &EditorMapViewController::zoomToFit, &EditorMapViewController::canZoomToFit);
    add("mapZoomIn:", &EditorMapViewController::zoomIn, &EditorMapViewController::canZoomIn);
    add("mapZoomOut:", &EditorMapViewController::zoomOut, &EditorMapViewController::canZoomOut);
}

QWidget* EditorMapViewController::loadSectionView() {
    panes_ = new EditorSplitPanes(UserDefaultsKeys::mapSectionFileViewSplitRatio());
    return panes_->view();
}

void EditorMapViewController::setupView() {
    splitViewTracker_ = SplitViewTracker::make(splitView());
    reloadFileBar();
    installMapBar();
    // The stored ratio is the divider's at set-up: only switching the sidebar centres it.
    installSidebar();
    reloadFileColumns();
    reloadWindowAndTouchBar();
}

void EditorMapViewController::reloadWindowAndTouchBar() {
    if (const auto window = editorWindowController())
        window->reloadWindowState();
    dynamicTouchBar().reloadDisplayedItems();
}

// The panes.

void EditorMapViewController::reloadFileBar() {
    fileBarController_ = EditorFileBars::make(UserDefaultsKeys::mapSectionFileViewMode().read(), *this);
    fileBarController_->forceLoadIfNeeded();
    setFilledSubview(*fileContainerView(), fileBarController_->view());
}

void EditorMapViewController::reloadFileColumns() {
    auto* listBar = dynamic_cast<EditorFileListBarController*>(fileBarController_.get());
    const auto window = editorWindowController();
    if (!listBar || !window || window->effectiveSection() != EditorContentSection::map)
        return;
    std::vector<std::unique_ptr<FileItemTableCellView>> types;
    types.push_back(std::make_unique<FileThumbnailTableCellView>());
    types.push_back(std::make_unique<FileSourceTableCellView>());
    if (UserDefaultsKeys::mapSectionShowGPSInFileList().read())
        types.push_back(std::make_unique<FileGPSTableCellView>());
    types.push_back(std::make_unique<FileSaveTableCellView>());
    listBar->setTableCellTypes(std::move(types));
}

void EditorMapViewController::installMapBar() {
    mapBarController_ = EditorBarController::make<EditorMapBarController>(*this);
    mapBarController_->forceLoadIfNeeded();
    QWidget* view = mapBarController_->view();
    setFilledSubview(*mapContainerView(), view ? view : new QWidget);
}

void EditorMapViewController::reloadSidebar() {
    installSidebar();
    panes_->centreSplit();
}

void EditorMapViewController::installSidebar() {
    sidebarController_.reset();
    if (UserDefaultsKeys::mapEditingSidebarState().read() == EditingSidebarState::enabled) {
        sidebarController_ = EditorBarController::make<EditorMapSidebarController>(*this);
        sidebarController_->forceLoadIfNeeded();
    }
    panes_->setSidebar(sidebarController_ ? sidebarController_->view() : nullptr);
}

EditorBarController* EditorMapViewController::currentSidebarController() const {
    return sidebarController_.get();
}

// Hooks.

void EditorMapViewController::focusFiles() {
    if (fileBarController_)
        fileBarController_->focusContent();
}

void EditorMapViewController::focusContent() {
    if (mapBarController_)
        mapBarController_->focusContent();
}

void EditorMapViewController::scrollToSelectedFiles() {
    if (fileBarController_)
        fileBarController_->scrollToSelection();
}

std::string EditorMapViewController::windowTitle() const {
    return TL(supportsImages() ? "EditorMapLumoraWindowTitle" : "EditorMapQuillonWindowTitle");
}

std::string EditorMapViewController::windowSubtitle() const {
    const auto list = metadataFileList();
    return TL("EditorMetadataWindowSubtitle", list ? list->files().size() : 0);
}

std::optional<std::size_t> EditorMapViewController::takeDropFilesIndex() {
    return fileBarController_ ? fileBarController_->takeDropFilesIndex() : std::nullopt;
}

void EditorMapViewController::windowWillStartLiveResize() {
    if (fileBarController_)
        fileBarController_->windowWillStartLiveResize();
    if (mapBarController_)
        mapBarController_->windowWillStartLiveResize();
}

void EditorMapViewController::windowDidEndLiveResize() {
    saveSplitRatio();
    if (fileBarController_)
        fileBarController_->windowDidEndLiveResize();
    if (mapBarController_)
        mapBarController_->windowDidEndLiveResize();
}

void EditorMapViewController::splitViewWillStartResizing() {
    if (fileBarController_)
        fileBarController_->splitViewWillStartResizing();
    if (mapBarController_)
        mapBarController_->splitViewWillStartResizing();
}

void EditorMapViewController::splitViewDidEndResizing() {
    saveSplitRatio();
    if (fileBarController_)
        fileBarController_->splitViewDidEndResizing();
    if (mapBarController_)
        mapBarController_->splitViewDidEndResizing();
}

void EditorMapViewController::startObservations() {
    const auto self = std::static_pointer_cast<EditorMapViewController>(shared_from_this());
    using Handler = std::function<void(EditorMapViewController&, const platform::Notification&)>;
    userDefaultsDidSetKeySubscriber_.subscribe(
        platform::UserDefaults::didSetKeyNotification(), platform::UserDefaults::standard().get(),
        NoteDelivery::mainThread, self,
        Handler([](EditorMapViewController& section, const platform::Notification& note) {
            section.userDefaultsDidSetKey(note);
        }));
    splitViewWillStartResizingSubscriber_.subscribe(
        SplitViewTracker::willStartResizingNotification(), splitView(), NoteDelivery::postingThread, self,
        Handler([](EditorMapViewController& section, const platform::Notification&) {
            section.splitViewWillStartResizing();
        }));
    splitViewDidEndResizingSubscriber_.subscribe(
        SplitViewTracker::didEndResizingNotification(), splitView(), NoteDelivery::postingThread, self,
        Handler([](EditorMapViewController& section, const platform::Notification&) {
            section.splitViewDidEndResizing();
        }));
}

void EditorMapViewController::stopObservations() {
    userDefaultsDidSetKeySubscriber_.unsubscribe();
    splitViewWillStartResizingSubscriber_.unsubscribe();
    splitViewDidEndResizingSubscriber_.unsubscribe();
}

void EditorMapViewController::userDefaultsDidSetKey(const platform::Notification& note) {
    const auto key = platform::UserDefaults::editedKeyName(note);
    if (!key)
        return;
    if (*key == UserDefaultsKeys::mapSectionFileViewMode().name()) {
        reloadFileBar();
        reloadFileColumns();
        reloadWindowAndTouchBar();
    } else if (*key == UserDefaultsKeys::mapSectionShowGPSInFileList().name()) {
        reloadFileColumns();
    } else if (*key == UserDefaultsKeys::mapEditingSidebarState().name()) {
        reloadSidebar();
        reloadWindowAndTouchBar();
    }
}

// Copy, cut and paste.

bool EditorMapViewController::canCopyContent() const {
    const auto list = metadataFileList();
    return list && !list->isFileSelectionEmpty();
}

bool EditorMapViewController::canCutContent() const {
    return canCopyContent();
}

bool EditorMapViewController::canPasteContent() const {
    return canCopyContent();
}

void EditorMapViewController::copySectionContent() {
    if (const auto window = editorWindowController())
        window->perform("copyLocationTags:");
}

void EditorMapViewController::cutSectionContent() {
    if (const auto window = editorWindowController())
        window->perform("cutLocationTags:");
}

void EditorMapViewController::pasteSectionContent() {
    if (const auto window = editorWindowController())
        window->perform("pasteLocationTags:");
}

// The map bar's commands.

bool EditorMapViewController::canCenterSelection() const {
    return mapBarController_ && mapBarController_->canCenterSelection();
}

bool EditorMapViewController::canZoomToFit() const {
    return mapBarController_ && mapBarController_->canZoomToFit();
}

bool EditorMapViewController::canZoomIn() const {
    return mapBarController_ && mapBarController_->canZoomIn();
}

bool EditorMapViewController::canZoomOut() const {
    return mapBarController_ && mapBarController_->canZoomOut();
}

void EditorMapViewController::centerSelection() {
    if (canCenterSelection())
        mapBarController_->centerSelection();
}

void EditorMapViewController::zoomToFit() {
    if (canZoomToFit())
        mapBarController_->zoomToFit();
}

void EditorMapViewController::zoomIn() {
    if (canZoomIn())
        mapBarController_->zoomIn();
}

void EditorMapViewController::zoomOut() {
    if (canZoomOut())
        mapBarController_->zoomOut();
}

// Toolbar and touch bar.

void EditorMapViewController::setupToolbar() {
    const auto& location = MainMenuEntries::location();
    pasteboardMenu_ =
        makeToolbarMenu(menuEntriesBetween(location, "MainMenuCopyLocationTags", "MainMenuImportLocation"));
    const MenuEntry* autocomplete = findMenuEntry(location, "MainMenuAutocompleteLocation");
    autocompleteMenu_ = makeToolbarMenu(autocomplete ? autocomplete->entries : std::vector<MenuEntry>{});

    addOpenFilesToolbarItem();
    addRemoveFilesToolbarItem();
    addInspectFilesToolbarItem();
    addSaveAllFilesToolbarItem();
    addFlexibleSpace();
    addCenteredItem(2);
    addTasksItem();
    addFlexibleSpace();
    addEditLocationToolbarItem();
    addEraseLocationToolbarItem();
    addRestoreLocationToolbarItem();
    addMenuToolbarItem("EditorWindowToolbarCopyLocation", "paperclip", pasteboardMenu_);
    addMenuToolbarItem("EditorWindowToolbarAutocompleteLocation", "arrow.triangle.2.circlepath.circle",
                       autocompleteMenu_);
    addPresetsItem();
    addHelpToolbarItem();
}

void EditorMapViewController::setupTouchBar() {
    addFileSectionTouchBarItems();
}
