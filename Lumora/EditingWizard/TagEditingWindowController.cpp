/*
 * Builds the wizard's sheet and connects its buttons, command segments and named actions to the
 * logic shared through EditionWizardHost. makeWindow() creates the widgets first, then the
 * responder and the touch bar, and shows the cache's initial step last. From then on
 * reloadEditionComponents() derives titles, enabled state and visibility from the current step.
 * The sheet ends through closeWithCode(), with 0 for Cancel and 1 for closing, applying or a
 * command that was carried out.
 */
#include "Lumora/EditingWizard/TagEditingWindowController.hpp"

#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QWidget* TagEditingWindowController::makeWindow() {
    const auto self = std::static_pointer_cast<TagEditingWindowController>(shared_from_this());
    QDialog* window = makeSheetWindow("TagEditingWindow", "TagEditingWindowTitle", QSize(620, 460));
    auto [content, layout] = makeContainerView(*window);
    (void)content;
    // The steps are shown in this widget, which the wizard logic reaches through
    // editionContainerView().
    containerView_ = new QWidget;
    layout->addWidget(containerView_, 1);
    actionsSegmentControl_ = new SegmentedControl(segmentTitles());
    // Held weakly, so the control's callback does not keep the controller alive; a late call after
    // its end does nothing.
    actionsSegmentControl_->onSelect = [weak = std::weak_ptr(self)](int) {
        if (const auto shown = weak.lock())
            shown->segmentActions();
    };
    cancelButton_ =
        makeSheetButton("PresetManagerCancelAction", weakAction(self, &TagEditingWindowController::cancelEdition));
    // The cast picks the form without arguments. This class also has continueEdition(QObject*),
    // which a value editor's confirm calls and which forwards to the same method.
    const auto continueEdition = static_cast<void (EditionWizardHost::*)()>(&EditionWizardHost::continueEdition);
    goBackButton_ = makeSheetButton("PresetManagerGoBackAction", weakAction(self, &EditionWizardHost::goBackEdition));
    continueButton_ = makeSheetButton("EditorPanelApplyTouchButton", weakAction(self, continueEdition), true);
    layout->addLayout(makeWizardButtonRow(actionsSegmentControl_,
                                          {cancelButton_.data(), goBackButton_.data(), continueButton_.data()}));

    responder_ = makeSheetResponder(self, *window);
    const auto& responder = responder_;
    // Actions are found by these exact names, colon included; validateUserInterfaceItem() compares
    // against two of them, so a renamed action has to change there as well.
    addSheetAction(*responder, self, "cancelEdition:", &TagEditingWindowController::cancelEdition);
    addSheetAction(*responder, self, "closeEdition:", &TagEditingWindowController::closeEdition);
    addSheetAction(*responder, self, "goBackEdition:", &EditionWizardHost::goBackEdition);
    addSheetAction(*responder, self, "continueEdition:", continueEdition);
    addSheetAction(*responder, self, "restoreValues:", &TagEditingWindowController::restoreValues);
    addSheetAction(*responder, self, "clearValues:", &TagEditingWindowController::clearValues);
    addSheetAction(*responder, self, "forceValues:", &TagEditingWindowController::forceValues);
    addSheetAction(*responder, self, "copyValues:", &TagEditingWindowController::copyValues);
    addSheetAction(*responder, self, "cutValues:", &TagEditingWindowController::cutValues);
    addSheetAction(*responder, self, "pasteValues:", &TagEditingWindowController::pasteValues);
    addSheetAction(*responder, self, "useQuickActions:", &TagEditingWindowController::useQuickActions);
    addSheetAction(*responder, self, "rawEditValues:", &TagEditingWindowController::rawEditValues);
    addSheetAction(*responder, self, "shiftDateComponents:", &TagEditingWindowController::shiftDateComponentsAction);
    addSheetAction(*responder, self, "segmentActions:", &TagEditingWindowController::segmentActions);
    // Links the window to this controller as the host of value editors, again through a weak
    // pointer so that the window does not own it.
    ValueEditionHost::attach(window, std::weak_ptr<ValueEditionHost>(self));

    setupWizardTouchBar(dynamicTouchBar_, responder);
    // Has to come last: the step goes into containerView_, and refreshing the sheet needs the
    // buttons and the segments made above.
    reloadEditContent(cache().initialEditionStep(), false);
    return window;
}

std::shared_ptr<EditorEditValuesInterfaceController> TagEditingWindowController::selfHost() {
    return std::static_pointer_cast<TagEditingWindowController>(shared_from_this());
}

void TagEditingWindowController::reloadEditionComponents() {
    // Replacing the cache or a step's callback can lead here before the window is built.
    // continueButton_ is made after the other widgets used below, so testing it covers them too.
    if (!isWindowLoaded() || !continueButton_)
        return;
    const auto& step = currentViewController();
    // A following step turns the button into Continue, none into Apply. On the action step, for
    // example, an action with settings gives Continue and one without gives Apply.
    const auto next = step ? step->nextEditorEditionStep() : std::nullopt;
    continueButton_->setText(
        QString::fromStdString(TL(next ? "PresetManagerContinueAction" : "EditorPanelApplyTouchButton")));
    actionsSegmentControl_->setVisible(showsTagStep());
    reloadSegments(*actionsSegmentControl_);
    cancelButton_->setEnabled(true);
    continueButton_->setEnabled(canContinueEdition());
    goBackButton_->setEnabled(canGoBackEdition());
    // Visibility is copied from the enabled state, so this must follow the three setEnabled()
    // calls. Cancel is enabled just above and therefore stays visible.
    for (QPushButton* button : {cancelButton_.data(), continueButton_.data(), goBackButton_.data()})
        button->setHidden(!button->isEnabled());
    dynamicTouchBar_.reloadDisplayedItems();
}

void TagEditingWindowController::cancelEdition() {
    closeWithCode(0);
}

void TagEditingWindowController::closeEdition() {
    closeWithCode(1);
}

void TagEditingWindowController::endIfPerformed(Command command) {
    // A command that reports false leaves the sheet open on its current step.
    if (perform(command))
        closeWithCode(1);
}

void TagEditingWindowController::segmentActions() {
    if (!actionsSegmentControl_)
        return;
    // Read before the selection is reset, as the control would otherwise answer -1.
    const int segment = actionsSegmentControl_->selectedSegment();
    // The segments act like buttons: none stays selected.
    actionsSegmentControl_->setSelectedSegment(-1);
    // The segment index is used directly as the Command value, so the order of the segment titles
    // must match the order of the enum.
    const auto command = static_cast<Command>(segment);
    // Quick actions and raw edit carry on inside the wizard, so they go to performSegment() and
    // the sheet stays open. The other commands end it when they succeed: segment 0 closes the
    // sheet if its command was performed. An index outside the commands, such as -1, also takes
    // the second branch.
    if (segment >= 0 && segment < commandCount && command != Command::quickActions && command != Command::rawEdit)
        endIfPerformed(command);
    else
        performSegment(segment);
}

bool TagEditingWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    if (item.action == "cancelEdition:" || item.action == "closeEdition:")
        return true;
    // An action the wizard logic gives no answer for counts as unavailable.
    return validateWizardItem(item).value_or(false);
}
