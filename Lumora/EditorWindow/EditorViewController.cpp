/*
 * Gives the window's sections their common frame: actions, loading order and access to the
 * window's data. The constructor registers the actions in the responder, and viewDidLoad()
 * attaches that responder to the view and then runs the set-up methods. A clipboard action goes
 * from the responder to an IfAllowed method, which asks the section's can-method before calling
 * the one that does the work. Lookups through the window are tested for null, so a section without
 * its window answers with null or does nothing.
 */
#include "Lumora/EditorWindow/EditorViewController.hpp"

#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Tasks/TasksPopoverController.hpp"
#include "Platform/UserDefaults.hpp"

#include <QAbstractButton>
#include <QComboBox>
#include <QMenu>

EditorViewController::EditorViewController(const std::shared_ptr<EditorWindowController>& window,
                                           EditorContentSection section)
    : window_(window)
    , section_(section)
    , toolbarItemSet_(std::make_shared<DynamicToolbarItemSet>([] { return true; }))
    , responder_(std::make_shared<Responder>()) {
    // Only stores lambdas. The section methods they name are called later, when the derived object
    // is complete.
    setupActions();
}

EditorViewController::~EditorViewController() = default;

QAbstractButton* EditorViewController::taskButton() const {
    return taskButton_.data();
}

void EditorViewController::setTaskButton(QAbstractButton* button) {
    taskButton_ = button;
}

void EditorViewController::setupActions() {
    // The actions never outlive the controller: its responder goes with it.
    responder_->addAction(
        "copyContent:", [this](QObject*) { copyContentIfAllowed(); },
        [this](ValidatedItem&) { return canCopyContent(); });
    responder_->addAction(
        "cutContent:", [this](QObject*) { cutContentIfAllowed(); }, [this](ValidatedItem&) { return canCutContent(); });
    responder_->addAction(
        "pasteContent:", [this](QObject*) { pasteContentIfAllowed(); },
        [this](ValidatedItem&) { return canPasteContent(); });
    responder_->addAction(
        "switchSections:", [this](QObject* sender) { switchSections(sender); },
        [this](ValidatedItem&) { return canSwitchSections(); });
    // Enabled while the task manager is running, the same test as canToggleTaskPopover(). The
    // sender is passed on but not used.
    responder_->addAction(
        "toggleTaskPopover:", [this](QObject* sender) { toggleTaskPopover(sender); },
        [](ValidatedItem&) { return TaskManager::shared().isRunning(); });
}

QWidget* EditorViewController::makeView() {
    return loadSectionView();
}

void EditorViewController::viewDidLoad() {
    // The order counts: observations start once the view, toolbar and touch bar are set up, so a
    // notice finds its widgets made. The refresh comes last and brings all of them up to date.
    ActionRegistry::shared().attach(view(), responder_);
    setupView();
    setupToolbar();
    setupTouchBar();
    startObservations();
    reloadInterfaceState();
}

void EditorViewController::reloadInterfaceState() {
    if (const auto window = editorWindowController())
        window->reloadWindowState();
    dynamicTouchBar_.reloadDisplayedItems();
}

// Returns null without a window or without its file menu, so callers must test the result.
QMenu* EditorViewController::makeFileContextualMenu(QWidget* parent) const {
    const auto window = editorWindowController();
    if (!window || !window->fileContextualMenu())
        return nullptr;
    // Works on a copy and leaves the window's own menu as it is. Validation is installed on the
    // copy, since that is the menu shown.
    QMenu* menu = menuCopy(*window->fileContextualMenu(), parent);
    ActionRegistry::shared().installMenuValidation(*menu);
    return menu;
}

std::shared_ptr<MetadataFileList> EditorViewController::metadataFileList() const {
    const auto window = editorWindowController();
    return window ? window->metadataFileList() : nullptr;
}

// Callers must expect null; the sidebar's startObservations(), for one, then subscribes to
// nothing.
std::shared_ptr<TagValueTable> EditorViewController::tagValueTable() const {
    const auto window = editorWindowController();
    return window ? window->tagValueTable() : nullptr;
}

bool EditorViewController::tasksAreRunning() const {
    return TaskManager::shared().isRunning();
}

platform::UserDefaults& EditorViewController::userDefaults() const {
    return *platform::UserDefaults::standard();
}

bool EditorViewController::canToggleTaskPopover() const {
    return TaskManager::shared().isRunning();
}

// Asks again although the action has a validator, so a direct call does nothing either while
// copying isn't possible.
void EditorViewController::copyContentIfAllowed() {
    if (canCopyContent())
        copySectionContent();
}

void EditorViewController::cutContentIfAllowed() {
    if (canCutContent())
        cutSectionContent();
}

void EditorViewController::pasteContentIfAllowed() {
    if (canPasteContent())
        pasteSectionContent();
}

void EditorViewController::switchSections(QObject* sender) {
    // Stays empty for a null sender or one of another kind, and the method then returns without
    // switching.
    std::optional<int> index;
    if (const auto* segmented = dynamic_cast<const SegmentedControl*>(sender))
        index = segmented->selectedSegment();
    else if (const auto* popUp = qobject_cast<const QComboBox*>(sender))
        index = popUp->currentIndex();
    // The order must match the segments and the combo box entries: index 1 performs
    // "switchToTagsSection:".
    static const char* const actions[] = {
        "switchToPreviewSection:", "switchToTagsSection:", "switchToMapSection:", "switchToRawSection:"};
    // A combo box with no current entry gives -1 and is stopped here. The bound 3 is the last
    // index of the four actions and has to change with the array.
    if (!index || *index < 0 || *index > 3)
        return;
    // The switch replaces this controller: nothing of it is touched afterwards.
    if (const auto window = editorWindowController())
        window->responder()->perform(actions[*index], nullptr);
}

// Opens at the task button whoever sent the action, so a menu item can send it too. Without a
// button nothing happens.
void EditorViewController::toggleTaskPopover(QObject*) {
    if (QAbstractButton* button = taskButton())
        TasksPopoverController::shared().toggleAt(PopoverController::Side::bottom, button);
}
