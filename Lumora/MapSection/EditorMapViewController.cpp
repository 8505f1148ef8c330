/*
 * Connects the map bar and the location sidebar to the editor window's section and routes commands
 * in two directions. The map commands come in as selectors on the responder, pass a can… test and
 * end at the map bar. Copy, cut and paste go out to the window under the selectors of the location
 * tags. The map bar exists only after installContentBar() has run, and until then the map commands
 * test false and do nothing.
 */
#include "Lumora/MapSection/EditorMapViewController.hpp"

#include "Lumora/EditorWindow/EditorSections.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/EditorWindow/ToolbarMenus.hpp"
#include "Lumora/FileBrowser/FileGPSTableCellView.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/MapSection/EditorMapBarController.hpp"
#include "Lumora/MapSection/EditorMapSidebarController.hpp"
#include "Lumora/Shared/TL.hpp"

void EditorMapViewController::registerSection() {
    // Registering builds no controller. The factory makes one for the window it is given when it
    // is called.
    EditorSections::registerFactory(EditorContentSection::map,
                                    [](const std::shared_ptr<EditorWindowController>& window) {
                                        return EditorViewController::make<EditorMapViewController>(window);
                                    });
}

EditorMapViewController::EditorMapViewController(const std::shared_ptr<EditorWindowController>& window)
    : EditorFileSectionController(window, EditorContentSection::map) {
    // The actions are in place before there is a map bar, which is fine because their tests answer
    // false without one.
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
                // The test runs again when the action fires, so a selector sent without being
                // validated first still does nothing while the command is unavailable.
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

// The panes.

void EditorMapViewController::installContentBar() {
    // Kept in the member because contentBarController() and the map commands read it. Its view is
    // loaded before it goes into the container.
    mapBarController_ = EditorBarController::make<EditorMapBarController>(*this);
    mapBarController_->forceLoadIfNeeded();
    setFilledSubview(*mapContainerView(), mapBarController_->view());
}

EditorBarController* EditorMapViewController::contentBarController() const {
    return mapBarController_.get();
}

std::shared_ptr<EditorBarController> EditorMapViewController::makeSidebar() {
    return EditorBarController::make<EditorMapSidebarController>(*this);
}

EditorMapSidebarController* EditorMapViewController::sidebarController() const {
    // The cast is unchecked and holds because makeSidebar() makes this type of sidebar. With no
    // sidebar the null pointer stays null.
    return static_cast<EditorMapSidebarController*>(currentSidebarController());
}

void EditorMapViewController::addFileColumns(std::vector<std::unique_ptr<FileItemTableCellView>>& types) const {
    types.push_back(std::make_unique<FileGPSTableCellView>());
}

std::string EditorMapViewController::windowTitle() const {
    // The title depends on whether this editor supports images, so both keys need a translation.
    return TL(supportsImages() ? "EditorMapLumoraWindowTitle" : "EditorMapQuillonWindowTitle");
}

// Copy, cut and paste.

bool EditorMapViewController::canCopyContent() const {
    // There may be no file list, which counts as nothing to copy, just like an empty selection.
    const auto list = metadataFileList();
    return list && !list->isFileSelectionEmpty();
}

bool EditorMapViewController::canCutContent() const {
    return canCopyContent();
}

// Pasting writes to the selected files, so it needs a selection as copying does. What the
// pasteboard holds is not looked at here.
bool EditorMapViewController::canPasteContent() const {
    return canCopyContent();
}

void EditorMapViewController::copySectionContent() {
    // The window performs the selector, so the work is done by whatever handles the location tag
    // command there. Without a window the call does nothing.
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
    // The pointer is checked first, so the question is never put to a missing map bar. The three
    // tests below work the same way.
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
    // This method is public and may be called without the action's test. Asking here also
    // guarantees that the map bar exists before it is used, and the zoom commands below rely on
    // the same check.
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
    // Both menus are made before the items that show them are added below. The members are
    // QPointers, so they turn null when a menu is deleted instead of dangling.
    pasteboardMenu_ =
        makeToolbarMenu(menuEntriesBetween(location, "MainMenuCopyLocationTags", "MainMenuImportLocation"));
    const MenuEntry* autocomplete = findMenuEntry(location, "MainMenuAutocompleteLocation");
    // If the entry is not found, the button gets an empty menu.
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
