#include "Lumora/EditorWindow/EditorTagsViewController.hpp"

#include "Lumora/EditorWindow/EditorBarController.hpp"
#include "Lumora/EditorWindow/EditorFileBars.hpp"
#include "Lumora/EditorWindow/EditorFileListBarController.hpp"
#include "Lumora/EditorWindow/EditorSections.hpp"
#include "Lumora/EditorWindow/EditorTagBarController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/FileBrowser/FileSaveTableCellView.hpp"
#include "Lumora/FileBrowser/FileSourceTableCellView.hpp"
#include "Lumora/FileBrowser/FileStateValueTableCellView.hpp"
#include "Lumora/FileBrowser/FileThumbnailTableCellView.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/SharedViews/SplitViewTracker.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"
#include "Platform/UserDefaults.hpp"

#include <QLayout>

namespace {

EditorTagsViewController::SidebarFactory& registeredSidebarFactory() {
    static EditorTagsViewController::SidebarFactory factory;
    return factory;
}

} // namespace

void EditorTagsViewController::registerSection() {
    EditorSections::registerFactory(EditorContentSection::tags,
                                    [](const std::shared_ptr<EditorWindowController>& window) {
                                        return EditorViewController::make<EditorTagsViewController>(window);
                                    });
}

void EditorTagsViewController::setSidebarFactory(SidebarFactory factory) {
    registeredSidebarFactory() = std::move(factory);
}

EditorTagsViewController::EditorTagsViewController(const std::shared_ptr<EditorWindowController>& window)
    : EditorViewController(window, EditorContentSection::tags) {}

EditorTagsViewController::~EditorTagsViewController() = default;

QWidget* EditorTagsViewController::loadSectionView() {
    panes_ = new EditorSplitPanes(UserDefaultsKeys::tagsSectionFileViewSplitRatio());
    return panes_->view();
}

void EditorTagsViewController::setupView() {
    splitViewTracker_ = SplitViewTracker::make(splitView());
    reloadFileBar();
    reloadTagBar();
    // The stored ratio is the divider's at set-up: only switching the sidebar centres it.
    installSidebar();
    reloadFileColumns();
    reloadWindowAndTouchBar();
}

void EditorTagsViewController::reloadWindowAndTouchBar() {
    if (const auto window = editorWindowController())
        window->reloadWindowState();
    dynamicTouchBar().reloadDisplayedItems();
}

// The bars.

void EditorTagsViewController::reloadFileBar() {
    fileBarController_ = EditorFileBars::make(UserDefaultsKeys::tagsSectionFileViewMode().read(), *this);
    fileBarController_->forceLoadIfNeeded();
    setFilledSubview(*fileContainerView(), fileBarController_->view());
}

void EditorTagsViewController::reloadFileColumns() {
    auto* listBar = dynamic_cast<EditorFileListBarController*>(fileBarController_.get());
    const auto window = editorWindowController();
    if (!listBar || !window)
        return;
    bool showsTagColumns = false;
    switch (window->effectiveSection()) {
    case EditorContentSection::map:
        showsTagColumns = UserDefaultsKeys::mapSectionShowGPSInFileList().read();
        break;
    case EditorContentSection::tags:
        showsTagColumns = UserDefaultsKeys::tagsSectionShowTagsInFileList().read();
        break;
    default:
        return;
    }
    std::vector<std::unique_ptr<FileItemTableCellView>> types;
    types.push_back(std::make_unique<FileThumbnailTableCellView>());
    types.push_back(std::make_unique<FileSourceTableCellView>());
    if (showsTagColumns) {
        types.push_back(std::make_unique<FileOriginalTagsTableCellView>());
        types.push_back(std::make_unique<FileEditedTagsTableCellView>());
    }
    types.push_back(std::make_unique<FileSaveTableCellView>());
    listBar->setTableCellTypes(std::move(types));
}

void EditorTagsViewController::reloadTagBar() {
    if (tagBarController_)
        tagBarController_->saveViewState();
    tagBarController_ = EditorBarController::make<EditorTagBarController>(*this);
    tagBarController_->forceLoadIfNeeded();
    setFilledSubview(*tagContainerView(), tagBarController_->view());
    tagBarController_->restoreViewState();
    if (tagContainerView()->layout())
        tagContainerView()->layout()->activate();
    noteHeightOfAllRowsChanged(*tagBarController_->valueTableView());
    tagBarController_->updateContentInsets();
}

void EditorTagsViewController::reloadSidebar() {
    installSidebar();
    panes_->centreSplit();
}

void EditorTagsViewController::installSidebar() {
    const auto& factory = registeredSidebarFactory();
    const bool enabled =
        UserDefaultsKeys::tagEditingSidebarState().read() == EditingSidebarState::enabled && factory != nullptr;
    sidebarController_.reset();
    if (enabled)
        sidebarController_ = factory(*this);
    if (sidebarController_)
        sidebarController_->forceLoadIfNeeded();
    panes_->setSidebar(sidebarController_ ? sidebarController_->view() : nullptr);
}

void EditorTagsViewController::revealSelectedTagRow() {
    if (tagBarController_)
        tagBarController_->scrollToSelection();
}

// Hooks.

void EditorTagsViewController::focusFiles() {
    if (fileBarController_)
        fileBarController_->focusContent();
}

void EditorTagsViewController::focusContent() {
    if (tagBarController_)
        tagBarController_->focusContent();
}

void EditorTagsViewController::focusSidebar() {
    if (sidebarController_)
        sidebarController_->focusContent();
}

void EditorTagsViewController::scrollToSelectedFiles() {
    if (fileBarController_)
        fileBarController_->scrollToSelection();
}

std::string EditorTagsViewController::windowTitle() const {
    return TL(supportsImages() ? "EditorMetadataLumoraWindowTitle" : "EditorMetadataQuillonWindowTitle");
}

std::string EditorTagsViewController::windowSubtitle() const {
    const auto list = metadataFileList();
    return TL("EditorMetadataWindowSubtitle", list ? list->files().size() : 0);
}

std::optional<std::size_t> EditorTagsViewController::takeDropFilesIndex() {
    return fileBarController_ ? fileBarController_->takeDropFilesIndex() : std::nullopt;
}

void EditorTagsViewController::windowWillStartLiveResize() {
    if (fileBarController_)
        fileBarController_->windowWillStartLiveResize();
}

void EditorTagsViewController::windowDidEndLiveResize() {
    saveSplitRatio();
    if (fileBarController_)
        fileBarController_->windowDidEndLiveResize();
    if (tagBarController_)
        tagBarController_->windowDidEndLiveResize();
}

void EditorTagsViewController::splitViewWillStartResizing() {
    if (fileBarController_)
        fileBarController_->splitViewWillStartResizing();
}

void EditorTagsViewController::splitViewDidEndResizing() {
    saveSplitRatio();
    if (fileBarController_)
        fileBarController_->splitViewDidEndResizing();
    if (tagBarController_)
        tagBarController_->splitViewDidEndResizing();
}

void EditorTagsViewController::startObservations() {
    const auto self = std::static_pointer_cast<EditorTagsViewController>(shared_from_this());
    using Handler = std::function<void(EditorTagsViewController&, const platform::Notification&)>;
    userDefaultsDidSetKeySubscriber_.subscribe(
        platform::UserDefaults::didSetKeyNotification(), platform::UserDefaults::standard().get(),
        NoteDelivery::mainThread, self,
        Handler([](EditorTagsViewController& section, const platform::Notification& note) {
            section.userDefaultsDidSetKey(note);
        }));
    splitViewWillStartResizingSubscriber_.subscribe(
        SplitViewTracker::willStartResizingNotification(), splitView(), NoteDelivery::postingThread, self,
        Handler([](EditorTagsViewController& section, const platform::Notification&) {
            section.splitViewWillStartResizing();
        }));
    splitViewDidEndResizingSubscriber_.subscribe(
        SplitViewTracker::didEndResizingNotification(), splitView(), NoteDelivery::postingThread, self,
        Handler([](EditorTagsViewController& section, const platform::Notification&) {
            section.splitViewDidEndResizing();
        }));
}

void EditorTagsViewController::stopObservations() {
    userDefaultsDidSetKeySubscriber_.unsubscribe();
    splitViewWillStartResizingSubscriber_.unsubscribe();
    splitViewDidEndResizingSubscriber_.unsubscribe();
}

void EditorTagsViewController::userDefaultsDidSetKey(const platform::Notification& note) {
    const auto key = platform::UserDefaults::editedKeyName(note);
    if (!key)
        return;
    if (*key == UserDefaultsKeys::tagsSectionFileViewMode().name()) {
        reloadFileBar();
        reloadFileColumns();
        reloadWindowAndTouchBar();
    } else if (*key == UserDefaultsKeys::tagsSectionShowTagsInFileList().name()) {
        reloadFileColumns();
    } else if (*key == UserDefaultsKeys::tagEditingSidebarState().name()) {
        reloadSidebar();
        reloadWindowAndTouchBar();
    }
}

// Copy, cut and paste.

bool EditorTagsViewController::canCopyContent() const {
    const auto window = editorWindowController();
    return window && window->canCopyTableValue();
}

bool EditorTagsViewController::canCutContent() const {
    const auto window = editorWindowController();
    return window && window->canCutTableValue();
}

bool EditorTagsViewController::canPasteContent() const {
    const auto window = editorWindowController();
    return window && window->canPasteTableValue();
}

void EditorTagsViewController::copySectionContent() {
    if (const auto window = editorWindowController())
        window->perform("copySelectedTableValue:");
}

void EditorTagsViewController::cutSectionContent() {
    if (const auto window = editorWindowController())
        window->perform("cutSelectedTableValue:");
}

void EditorTagsViewController::pasteSectionContent() {
    if (const auto window = editorWindowController())
        window->perform("pasteSelectedTableValue:");
}

// Toolbar and touch bar.

void EditorTagsViewController::setupToolbar() {
    addTagsSectionToolbarItems();
}

void EditorTagsViewController::setupTouchBar() {
    addFileSectionTouchBarItems();
}
