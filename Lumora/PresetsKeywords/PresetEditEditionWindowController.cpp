/*
 * Runs the sheet that edits one preset entry as a chain of steps over a working copy, cache_. Each
 * step's controller says which step comes before and after it and whether it can be left, and the
 * sheet derives its buttons, labels and action validation from those answers. Continuing saves the
 * step into the cache and builds the next controller, which reads the cache again. On the last
 * step the save is made with apply set and the sheet ends with 1. The cache is thus the only thing
 * that carries choices from one step to another.
 */
#include "Lumora/PresetsKeywords/PresetEditEditionWindowController.hpp"

#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepCopyOtherValueViewController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepEditCurrentValueViewController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepSearchAndReplaceViewController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepSelectActionViewController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepSelectTagsViewController.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Step = PresetEditionCache::Step;

// The settings step depends on the operation held in the cache: copyOtherTagValue,
// editCurrentValue and searchAndReplace each have a controller, and another operation gives null.
// A new object is made at each call, so a step shown again starts from the cache and not from its
// former controls.
std::shared_ptr<PresetEditStepViewController> makeStep(Step step, const PresetEditionCache& cache) {
    switch (step) {
    case Step::tagSelection:
        return std::make_shared<PresetEditStepSelectTagsViewController>();
    case Step::actionSelection:
        return std::make_shared<PresetEditStepSelectActionViewController>();
    case Step::actionEdition:
        if (cache.flatEdition == FlatPresetEdition::copyOtherTagValue)
            return std::make_shared<PresetEditStepCopyOtherValueViewController>();
        if (cache.flatEdition == FlatPresetEdition::editCurrentValue)
            return std::make_shared<PresetEditStepEditCurrentValueViewController>();
        if (cache.flatEdition == FlatPresetEdition::searchAndReplace)
            return std::make_shared<PresetEditStepSearchAndReplaceViewController>();
        return nullptr;
    }
    return nullptr;
}

} // namespace

QWidget* PresetEditEditionWindowController::makeWindow() {
    const auto self = std::static_pointer_cast<PresetEditEditionWindowController>(shared_from_this());
    QDialog* window = makeSheetWindow("PresetEditEditionWindow", "PresetEditEditionWindowTitle", QSize(560, 480));
    auto [content, layout] = makeContainerView(*window);
    (void)content;
    containerView_ = new QWidget;
    layout->addWidget(containerView_, 1);
    cancelButton_ = makeSheetButton("PresetManagerCancelAction",
                                    weakAction(self, &PresetEditEditionWindowController::cancelEdition));
    deleteButton_ = makeSheetButton("PresetManagerDeleteAction",
                                    weakAction(self, &PresetEditEditionWindowController::deleteEdition));
    goBackButton_ = makeSheetButton("PresetManagerGoBackAction",
                                    weakAction(self, &PresetEditEditionWindowController::goBackEdition));
    continueButton_ =
        makeSheetButton("PresetManagerContinueAction",
                        weakAction(self, &PresetEditEditionWindowController::continueEditionAction), true);
    layout->addLayout(
        makeWizardButtonRow(deleteButton_, {cancelButton_.data(), goBackButton_.data(), continueButton_.data()}));

    responder_ = makeSheetResponder(self, *window);
    const auto& responder = responder_;
    addSheetAction(*responder, self, "cancelEdition:", &PresetEditEditionWindowController::cancelEdition);
    addSheetAction(*responder, self, "closeEdition:", &PresetEditEditionWindowController::closeEdition);
    addSheetAction(*responder, self, "goBackEdition:", &PresetEditEditionWindowController::goBackEdition);
    addSheetAction(*responder, self, "deleteEdition:", &PresetEditEditionWindowController::deleteEdition);
    addSheetAction(*responder, self, "continueEdition:", &PresetEditEditionWindowController::continueEditionAction);
    ValueEditionHost::attach(window, std::weak_ptr<ValueEditionHost>(self));

    setupWizardTouchBar(dynamicTouchBar_, responder);

    // Comes last because showEditionStep needs containerView_: without it no step would be made
    // current.
    showEditionStep(cache_.initialEditionStepp(), false);
    return window;
}

void PresetEditEditionWindowController::setPresetManagerWindowController(
    const std::shared_ptr<WindowController>& host) {
    if (presetManagerWindowController_.lock() != host)
        presetManagerWindowController_ = host;
    reloadEditionComponents();
}

// Before the window is loaded only the copy is stored, and makeWindow opens on its initial step
// later. In a loaded window the step on screen still reflects the old cache, so it is replaced at
// once.
void PresetEditEditionWindowController::setCache(PresetEditionCache cache) {
    cache_ = std::move(cache);
    if (isWindowLoaded())
        showEditionStep(cache_.initialEditionStepp(), false);
}

void PresetEditEditionWindowController::showEditionStep(Step step, bool) {
    auto controller = makeStep(step, cache_);
    // A step without a controller leaves the current one in place and only refreshes the buttons.
    // Otherwise the view is created and placed before setup runs, because setup fills the step's
    // controls and may move the focus, which the custom value step skips while its view has no
    // window.
    if (controller && containerView_) {
        currentViewController_ = controller;
        showStepView(*containerView_, controller->view());
        controller->setup(std::static_pointer_cast<PresetEditEditionWindowController>(shared_from_this()));
    }
    reloadEditionComponents();
}

void PresetEditEditionWindowController::reloadEditionComponents() {
    if (!isWindowLoaded() || !continueButton_)
        return;
    // The button reads Save when no step follows. continueEdition puts the same question to the
    // step, so the label matches what a click will do.
    const bool hasNext = currentViewController_ && currentViewController_->nextPresetEditionStep();
    continueButton_->setText(
        QString::fromStdString(TL(hasNext ? "PresetManagerContinueAction" : "PresetManagerSaveAction")));
    cancelButton_->setEnabled(canCancelEdition());
    continueButton_->setEnabled(canContinueEdition());
    goBackButton_->setEnabled(canGoBackEdition());
    deleteButton_->setEnabled(canDeleteEdition());
    dynamicTouchBar_.reloadDisplayedItems();
}

bool PresetEditEditionWindowController::canDeleteEdition() const {
    // Deletion is offered only where going back is impossible. On a settings step, for instance,
    // the previous step is actionSelection, so Delete is off even when the cache could delete the
    // entry.
    const bool onFirstStep = !currentViewController_ || !currentViewController_->previousPresetEditionStep();
    return onFirstStep && cache_.canDeleteEdition();
}

bool PresetEditEditionWindowController::canGoBackEdition() const {
    return currentViewController_ && currentViewController_->previousPresetEditionStep();
}

bool PresetEditEditionWindowController::canContinueEdition() const {
    return currentViewController_ && currentViewController_->canSavePresetEditionChangesAndContinue();
}

void PresetEditEditionWindowController::cancelEdition() {
    closeWithCode(0);
}

void PresetEditEditionWindowController::closeEdition() {
    closeWithCode(1);
}

void PresetEditEditionWindowController::goBackEdition() {
    if (!currentViewController_)
        return;
    // Going back does not save the step being left. Changes it has not yet put into the cache go
    // with its controller.
    if (const auto previous = currentViewController_->previousPresetEditionStep())
        showEditionStep(*previous, true);
}

void PresetEditEditionWindowController::deleteEdition() {
    // The action can also arrive through the responder, so the condition is tested again here and
    // not left to the disabled button. Once the sheet's modal session is over, nothing is deleted.
    if (!canDeleteEdition() || !ModalSession::isRunning(windowIfLoaded()))
        return;
    cache_.deleteEdition();
    closeWithCode(1);
}

void PresetEditEditionWindowController::continueEdition(QObject*) {
    // This copy keeps the step alive until the method returns, since showEditionStep replaces
    // currentViewController_.
    const auto step = currentViewController_;
    if (!step || !step->canSavePresetEditionChangesAndContinue())
        return;
    // Text still being typed is committed to its control first, so that the save below reads it.
    if (QWidget* window = windowIfLoaded())
        forceEndEditing(window);
    if (const auto next = step->nextPresetEditionStep()) {
        // Must come before showEditionStep: makeStep picks the settings controller from the cache,
        // and the new step's setup loads its values from there. Passing false stores the choices
        // without saving the entry.
        step->saveChangesToPresetEditionCache(false);
        showEditionStep(*next, true);
        reloadEditionComponents();
        return;
    }
    step->saveChangesToPresetEditionCache(true);
    closeWithCode(1);
}

bool PresetEditEditionWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    if (item.action == "cancelEdition:" || item.action == "closeEdition:")
        return true;
    if (item.action == "goBackEdition:")
        return canGoBackEdition();
    if (item.action == "deleteEdition:")
        return canDeleteEdition();
    if (item.action == "continueEdition:")
        return canContinueEdition();
    // An action the sheet does not know is refused.
    return false;
}
