/*
 * Joins the tag bar and the optional sidebar to the file section and passes copy, cut and paste on
 * to the editor window. Two static registrations come first: one gives EditorSections a maker for
 * the section, the other stores the maker that makeSidebar() calls later. reloadTagBar() builds a
 * new bar each time and carries the scroll position over through the bar's saved view state. The
 * window is looked up on each clipboard call; without it the can-methods answer false and the
 * others do nothing.
 */
#include "Lumora/EditorWindow/EditorTagsViewController.hpp"

#include "Lumora/EditorWindow/EditorSections.hpp"
#include "Lumora/EditorWindow/EditorTagBarController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/FileBrowser/FileStateValueTableCellView.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"

#include <QLayout>

namespace {

EditorTagsViewController::SidebarFactory& registeredSidebarFactory() {
    // Made on the first call, so a factory can be set during static initialisation whatever the
    // order of the source files. The reference returned lets the setter write to it.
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
    : EditorFileSectionController(window, EditorContentSection::tags) {}

EditorTagsViewController::~EditorTagsViewController() = default;

EditorBarController* EditorTagsViewController::contentBarController() const {
    return tagBarController_.get();
}

std::shared_ptr<EditorBarController> EditorTagsViewController::makeSidebar() {
    const auto& factory = registeredSidebarFactory();
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    return factory ? factory(*this) : nullptr;
}

// Appends to the list, so columns already in it keep their place and the original tags come before
// the edited ones.
void EditorTagsViewController::addFileColumns(std::vector<std::unique_ptr<FileItemTableCellView>>& types) const {
    types.push_back(std::make_unique<FileOriginalTagsTableCellView>());
    types.push_back(std::make_unique<FileEditedTagsTableCellView>());
}

// The tag bar.

void EditorTagsViewController::reloadTagBar() {
    // Must come before the assignment below, which lets go of the old bar. The first call has no
    // old bar to save.
    if (tagBarController_)
        tagBarController_->saveViewState();
    tagBarController_ = EditorBarController::make<EditorTagBarController>(*this);
    tagBarController_->forceLoadIfNeeded();
    setFilledSubview(*tagContainerView(), tagBarController_->view());
    tagBarController_->restoreViewState();
    // Activating the layout sizes the table now and not on a later pass of the event loop, so the
    // row heights and insets below are worked out for its real size.
    if (tagContainerView()->layout())
        tagContainerView()->layout()->activate();
    noteHeightOfAllRowsChanged(*tagBarController_->valueTableView());
    tagBarController_->updateContentInsets();
}

void EditorTagsViewController::revealSelectedTagRow() {
    if (tagBarController_)
        tagBarController_->scrollToSelection();
}

std::string EditorTagsViewController::windowTitle() const {
    return TL(supportsImages() ? "EditorMetadataLumoraWindowTitle" : "EditorMetadataQuillonWindowTitle");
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

// Doesn't ask canCopyContent() itself: copyContentIfAllowed() does so before it calls this. Cut
// and paste work the same way.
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

// viewDidLoad() calls this before its first reloadInterfaceState(), so the items are added by the
// time the touch bar reloads what it displays.
void EditorTagsViewController::setupTouchBar() {
    addFileSectionTouchBarItems();
}
