/*
 * Builds the wizard's widgets, routes clicks and selectors into the wizard host's methods and
 * renews the wizard's cache from the tag value table. A reload notice of the table reaches
 * reloadCache(), which compares value sets and, when they differ, replaces the cache and redraws
 * through reloadEditionComponents(). The redraw needs the widgets made by loadBarView() and
 * returns early without them. Callbacks hold the controller weakly and the widgets are held in
 * QPointers, so either side can go first.
 */
#include "Lumora/EditorWindow/EditorTagSidebarController.hpp"

#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/EditorWindow/EditorTagsViewController.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/EditorWindow/SidebarFrame.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Has to run before a section asks for its sidebar: makeSidebar() returns null while no factory is
// set. Another call replaces the factory.
void EditorTagSidebarController::registerSidebar() {
    EditorTagsViewController::setSidebarFactory(
        [](EditorViewController& section) { return EditorBarController::make<EditorTagSidebarController>(section); });
}

EditorTagSidebarController::EditorTagSidebarController(EditorViewController& section)
    : EditorBarController(section) {}

// A shared_ptr must own the controller already. In the constructor shared_from_this() would throw
// std::bad_weak_ptr.
std::shared_ptr<EditorEditValuesInterfaceController> EditorTagSidebarController::selfHost() {
    return std::static_pointer_cast<EditorTagSidebarController>(shared_from_this());
}

QWidget* EditorTagSidebarController::loadBarView() {
    const auto self = std::static_pointer_cast<EditorTagSidebarController>(shared_from_this());
    // The controller owns responder_, whose actions capture this pointer. A shared one would form
    // a cycle, and the controller would never be freed.
    const auto weak = std::weak_ptr(self);
    const SidebarFrame frame("EditorTagSidebar", 380, "EditorTagSidebarPlaceholder");
    placeholderView_ = frame.placeholderView;
    editionView_ = frame.editionView;
    auto* edition = frame.edition;
    actionsContainerView_ = new QWidget;
    auto* actions = new QVBoxLayout(actionsContainerView_);
    actions->setContentsMargins(0, 0, 0, 0);
    actionsSegmentControl_ = new SegmentedControl(segmentTitles());
    // The index passed in is ignored: segmentActions() reads the control itself, so a click and
    // the "segmentActions:" selector take the same path.
    actionsSegmentControl_->onSelect = [weak](int) {
        if (const auto shown = weak.lock())
            shown->segmentActions();
    };
    // Eight segments share a narrow width: a smaller text.
    QFont small = actionsSegmentControl_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    actionsSegmentControl_->setFont(small);
    actions->addWidget(actionsSegmentControl_);
    edition->addWidget(actionsContainerView_);
    editionContainerView_ = new QWidget;
    edition->addWidget(editionContainerView_, 1);
    auto* buttons = new QHBoxLayout;
    editionGoBackButton_ = makeSheetButton("PresetManagerGoBackAction", [weak] {
        if (const auto shown = weak.lock())
            shown->goBackEdition();
    });
    editionContinueButton_ = makeSheetButton("PresetManagerContinueAction", [weak] {
        if (const auto shown = weak.lock())
            shown->continueEdition();
    });
    buttons->addWidget(editionGoBackButton_);
    buttons->addStretch(1);
    buttons->addWidget(editionContinueButton_);
    edition->addLayout(buttons);

    responder_ = makeSheetResponder(self, *frame.view);
    // The stored lambda outlives this function, so it copies the weak pointer and owns its action.
    // Only run itself captures by reference, and it is used nowhere but here.
    const auto run = [&](const Selector& selector, std::function<void(EditorTagSidebarController&)> action) {
        responder_->addAction(selector, [weak, action = std::move(action)](QObject*) {
            if (const auto shown = weak.lock())
                action(*shown);
        });
    };
    run("goBackEdition:", [](EditorTagSidebarController& bar) { bar.goBackEdition(); });
    run("continueEdition:", [](EditorTagSidebarController& bar) { bar.continueEdition(); });
    run("focusEdition:", [](EditorTagSidebarController& bar) { bar.focusEdition(); });
    run("continueOrFocusEdition:", [](EditorTagSidebarController& bar) { bar.continueOrFocusEdition(); });
    run("shiftDateComponents:", [](EditorTagSidebarController& bar) { bar.shiftDateComponents(); });
    run("segmentActions:", [](EditorTagSidebarController& bar) { bar.segmentActions(); });
    const std::pair<const char*, Command> commands[] = {
        {"copyValues:", Command::copy},       {"cutValues:", Command::cut},
        {"pasteValues:", Command::paste},     {"clearValues:", Command::clear},
        {"restoreValues:", Command::restore}, {"useQuickActions:", Command::quickActions},
        {"rawEditValues:", Command::rawEdit}, {"forceValues:", Command::force}};
    // The command is captured by value because the loop variable ends with its pass. "cutValues:",
    // for one, ends in perform(Command::cut).
    for (const auto& [selector, which] : commands)
        run(selector, [which](EditorTagSidebarController& bar) { bar.perform(which); });
    return frame.view;
}

// Takes the selection the table holds already, since the observer hears only of reloads after it
// has subscribed.
void EditorTagSidebarController::setupView() {
    reloadCache();
}

void EditorTagSidebarController::startObservations() {
    const auto table = tagValueTable();
    if (!table)
        return;
    const auto self = std::static_pointer_cast<EditorTagSidebarController>(shared_from_this());
    // Listens to this one table. Delivery on the main thread matters because reloadCache() changes
    // widgets.
    tableDidReloadEntriesSubscriber_.subscribe(
        TagValueTable::didReloadNotification(), table.get(), NoteDelivery::mainThread, self,
        std::function<void(EditorTagSidebarController&, const platform::Notification&)>(
            [](EditorTagSidebarController& bar, const platform::Notification&) { bar.reloadCache(); }));
}

void EditorTagSidebarController::stopObservations() {
    tableDidReloadEntriesSubscriber_.unsubscribe();
}

// No table and no content both count as no value set. The early return needs a value set on the
// wizard's side, so when neither side has one the cache is still replaced by an empty one.
void EditorTagSidebarController::reloadCache() {
    const auto table = tagValueTable();
    const auto content = table ? table->content() : nullptr;
    const auto valueSet = content ? std::optional(content->valueSet) : std::nullopt;
    // An unchanged selection keeps the step and its narrowed tags.
    if (cache().currentValueSet() && cache().currentValueSet() == valueSet)
        return;
    replaceCache(EditorEditionCache(valueSet));
    // Comes after the replacement, because the buttons and the placeholder are worked out from the
    // new cache.
    reloadEditionComponents();
}

void EditorTagSidebarController::reloadInterfaceState() {
    EditorBarController::reloadInterfaceState();
    reloadEditionComponents();
}

// May be called before the view is loaded, or after the button is deleted and its QPointer has
// turned null. It does nothing then.
void EditorTagSidebarController::reloadEditionComponents() {
    if (!viewIfLoaded() || !editionContinueButton_)
        return;
    const auto& step = currentViewController();
    const auto next = step ? step->nextEditorEditionStep() : std::nullopt;
    actionsContainerView_->setVisible(showsTagStep());
    reloadSegments(*actionsSegmentControl_);
    editionContinueButton_->setEnabled(canContinueEdition());
    editionGoBackButton_->setEnabled(canGoBackEdition());
    // A go back that can't be used is hidden, while continue stays in sight and is only disabled.
    editionGoBackButton_->setHidden(!editionGoBackButton_->isEnabled());
    // Three cases: with a next step the button says continue; on a last step with changes it says
    // apply; otherwise it keeps this title and has no shortcut. The first two take Ctrl+Return.
    const char* title = "PresetManagerEditContentAction";
    QKeySequence key;
    if (next || (step && step->hasValueChanges())) {
        title = next ? "PresetManagerContinueAction" : "PresetManagerApplyEditAction";
        key = QKeySequence(Qt::CTRL | Qt::Key_Return);
    }
    editionContinueButton_->setText(QString::fromStdString(TL(title)));
    // Must follow setText(), which overwrites a button's shortcut with the one its text defines,
    // or clears it. The empty key of the third case removes the Ctrl+Return of an earlier step.
    editionContinueButton_->setShortcut(key);
    const auto& valueSet = cache().currentValueSet();
    // A value set without editors or without tag items counts as empty too. Exactly one of the
    // edition view and the placeholder is left unhidden.
    const bool empty = !valueSet || valueSet->editors.empty() || valueSet->tagItems.empty();
    editionView_->setHidden(empty);
    placeholderView_->setHidden(!empty);
}

// Goes through the section, since the bar's own focusContent() would put the keyboard back into
// the wizard.
void EditorTagSidebarController::didApplyEdition() {
    editorViewController().focusContent();
}

void EditorTagSidebarController::segmentActions() {
    if (!actionsSegmentControl_)
        return;
    // Read before the reset, or performSegment() would get -1. With segment 2 pressed, the control
    // goes back to -1 and performSegment(2) runs, so the control works as a row of commands and
    // keeps no choice.
    const int segment = actionsSegmentControl_->selectedSegment();
    actionsSegmentControl_->setSelectedSegment(-1);
    performSegment(segment);
}

// An item the wizard gives no answer for is disabled.
bool EditorTagSidebarController::validateUserInterfaceItem(ValidatedItem& item) const {
    return validateWizardItem(item).value_or(false);
}
