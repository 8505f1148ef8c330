/*
 * Runs an editing wizard inside a container view: it makes one step's controller at a time, shows
 * it, and moves on or back as that controller directs. The steps share their work through the
 * cache, which a step saves to before the wizard continues to the next. Commands such as copy,
 * restore or force act on the same cache, and each is tested by its rule before it runs.
 */
#include "Lumora/EditingWizard/EditionWizardHost.hpp"

#include "Lumora/EditingWizard/EditorEditStepActionSettingsViewController.hpp"
#include "Lumora/EditingWizard/EditorEditStepDateDistributionViewController.hpp"
#include "Lumora/EditingWizard/EditorEditStepEditRawViewController.hpp"
#include "Lumora/EditingWizard/EditorEditStepEditValueViewController.hpp"
#include "Lumora/EditingWizard/EditorEditStepSelectActionViewController.hpp"
#include "Lumora/EditingWizard/EditorEditStepSelectTagsViewController.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/ValueEditors/DatesLeftByRestore.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"

#include <QWidget>

#include <map>

namespace {

using Step = EditorEditionCache::Step;
using Command = EditionWizardHost::Command;

// The cache decides between the two action editors, so the chosen action has to be in it before
// that step is made. Each step needs a case here, as showStep uses the result without a null test.
std::shared_ptr<EditionEditStepViewController> makeStep(Step step, const EditorEditionCache& cache) {
    switch (step) {
    case Step::tagSelection:
        return std::make_shared<EditorEditStepSelectTagsViewController>();
    case Step::tagEdition:
        return std::make_shared<EditorEditStepEditValueViewController>();
    case Step::rawEdition:
        return std::make_shared<EditorEditStepEditRawViewController>();
    case Step::actionSelection:
        return std::make_shared<EditorEditStepSelectActionViewController>();
    case Step::actionEdition:
        if (cache.flatEdition.isDateDistribution())
            return std::make_shared<EditorEditStepDateDistributionViewController>();
        return std::make_shared<EditorEditStepActionSettingsViewController>();
    }
    return nullptr;
}

const std::map<Selector, Command>& commandSelectors() {
    static const std::map<Selector, Command> selectors{
        {"copyValues:", Command::copy},       {"cutValues:", Command::cut},
        {"pasteValues:", Command::paste},     {"clearValues:", Command::clear},
        {"restoreValues:", Command::restore}, {"useQuickActions:", Command::quickActions},
        {"rawEditValues:", Command::rawEdit}, {"forceValues:", Command::force},
    };
    return selectors;
}

// The order must be that of the Command values, because performSegment casts the index: the title
// at index 2, paste, runs the command whose value is 2.
constexpr const char* segmentKeys[] = {
    "EditorEditCopySegment",    "EditorEditCutSegment",          "EditorEditPasteSegment",   "EditorEditClearSegment",
    "EditorEditRestoreSegment", "EditorEditQuickActionsSegment", "EditorEditRawEditSegment", "EditorEditForceSegment"};

} // namespace

std::vector<std::string> EditionWizardHost::segmentTitles() {
    std::vector<std::string> titles;
    for (const char* key : segmentKeys)
        titles.push_back(TL(key));
    return titles;
}

void EditionWizardHost::replaceCache(EditorEditionCache cache) {
    cache_ = std::move(cache);
    // Without a container only the cache is kept. With one, the current step is replaced and
    // nothing it held is saved first.
    if (editionContainerView())
        showStep(cache_.initialEditionStep(), focusesInitialStep());
}

void EditionWizardHost::reloadEditContent(Step step, bool) {
    showStep(step, true);
}

void EditionWizardHost::showStep(Step step, bool focuses) {
    QWidget* container = editionContainerView();
    if (!container)
        return;
    auto controller = makeStep(step, cache_);
    currentViewController_ = controller;
    showStepView(*container, controller->view());
    const auto host = selfHost();
    controller->setup(host);
    if (focuses)
        controller->focusEditorComponents();
    // The step keeps this handler and the host keeps the step, so a strong pointer here would hold
    // both alive in a cycle. Setup and focusing have run without the handler, which the reload
    // below makes up for.
    controller->registerValueChangesHandler([weak = std::weak_ptr(host)] {
        if (const auto shown = weak.lock())
            shown->reloadEditionComponents();
    });
    reloadEditionComponents();
}

void EditionWizardHost::goBackEdition() {
    if (!currentViewController_)
        return;
    // Nothing is saved on the way back; a step with no previous one stays.
    if (const auto previous = currentViewController_->previousEditorEditionStep())
        reloadEditContent(*previous, true);
}

void EditionWizardHost::continueEdition() {
    // This copy keeps the step alive when showing the next one replaces currentViewController_.
    const auto step = currentViewController_;
    if (!step || !step->canSaveEditorChangesAndContinue())
        return;
    // Editing is ended first so that text still being typed counts when the step is asked for its
    // next step and its changes.
    if (QWidget* window = editionWindow())
        forceEndEditing(window);
    if (const auto next = step->nextEditorEditionStep()) {
        // Saved before the next step is made, because making it reads the cache: for the action
        // edition, makeStep looks there to choose the date or the settings editor.
        step->saveEditorChangesToCache(false);
        reloadEditContent(*next, true);
        reloadEditionComponents();
        return;
    }
    // An untouched editor holds what it loaded ("now" for dates that differ): nothing is applied then.
    if (!step->hasValueChanges()) {
        step->focusEditorComponents();
        return;
    }
    // No step follows: true marks the final save, and didApplyEdition comes after the cache holds
    // it.
    step->saveEditorChangesToCache(true);
    didApplyEdition();
}

void EditionWizardHost::continueOrFocusEdition() {
    // An unchanged step just takes the focus, even when it could continue to a next one.
    if (currentViewController_ && currentViewController_->hasValueChanges())
        continueEdition();
    else
        focusEdition();
}

void EditionWizardHost::focusEdition() {
    if (currentViewController_)
        currentViewController_->focusEditorComponents();
}

void EditionWizardHost::showQuickActionSelection() {
    // Loads the interface first, since showStep does nothing while there is no container.
    loadInterface();
    reloadEditContent(Step::actionSelection, false);
    reloadEditionComponents();
}

void EditionWizardHost::showRawEditingStep() {
    loadInterface();
    reloadEditContent(Step::rawEdition, false);
    reloadEditionComponents();
}

bool EditionWizardHost::showsTagStep() const {
    if (!currentViewController_)
        return false;
    const auto step = currentViewController_->currentEditorEditionStep();
    return step == Step::tagSelection || step == Step::tagEdition;
}

bool EditionWizardHost::canGoBackEdition() const {
    return currentViewController_ && currentViewController_->previousEditorEditionStep();
}

bool EditionWizardHost::canContinueEdition() const {
    return currentViewController_ && currentViewController_->canSaveEditorChangesAndContinue();
}

bool EditionWizardHost::canPerform(Command command) const {
    switch (command) {
    case Command::copy:
        return canCopyValues();
    case Command::cut:
        return canCutValues();
    case Command::paste:
        return canPasteValues();
    case Command::clear:
        return canClearValues();
    case Command::restore:
        return canRestoreValues();
    case Command::quickActions:
        return canUseQuickEditions();
    case Command::rawEdit:
        return canRawEditValues();
    case Command::force:
        return canForceValues();
    }
    return false;
}

bool EditionWizardHost::perform(Command command) {
    // The rule is tested here too, so a caller that skipped validation gets false and changes
    // nothing.
    if (!canPerform(command))
        return false;
    switch (command) {
    case Command::copy:
        return cache_.copyValues();
    case Command::cut:
        return cache_.cutValues();
    case Command::paste:
        cache_.pasteValues();
        return true;
    case Command::clear:
        return cache_.clearValues();
    case Command::restore:
        // The dates are taken from the cache before restoreValues changes it.
        DatesLeftByRestore::tell(cache_.datesLeftByRestore(), editionWindow());
        return cache_.restoreValues();
    case Command::force:
        return cache_.forceChanges();
    case Command::quickActions:
    case Command::rawEdit:
        if (QWidget* window = editionWindow())
            forceEndEditing(window);
        // These two commands open a step in which the user goes on, rather than changing values at
        // once.
        reloadEditContent(command == Command::quickActions ? Step::actionSelection : Step::rawEdition, true);
        return true;
    }
    return false;
}

bool EditionWizardHost::shiftDateComponents() {
    if (!canShiftDateComponents())
        return false;
    if (QWidget* window = editionWindow())
        forceEndEditing(window);
    reloadEditContent(Step::actionEdition, true);
    // Acts on the step that the line above has just shown, not on the one before it, so the order
    // matters.
    if (currentViewController_)
        currentViewController_->forceShiftDateEdition();
    return true;
}

bool EditionWizardHost::performSegment(int segment) {
    // Checked before the cast: -1 or commandCount itself gives false.
    if (segment < 0 || segment >= commandCount)
        return false;
    return perform(static_cast<Command>(segment));
}

std::optional<bool> EditionWizardHost::validateWizardItem(const ValidatedItem& item) const {
    if (item.action == "goBackEdition:")
        return canGoBackEdition();
    if (item.action == "continueEdition:")
        return canContinueEdition();
    // The date editor's shift control sends it along the chain.
    if (item.action == "shiftDateComponents:")
        return canShiftDateComponents();
    // Enabled as a whole; reloadSegments enables or disables the single segments.
    if (item.action == "segmentActions:")
        return true;
    if (item.action == "focusEdition:" || item.action == "continueOrFocusEdition:")
        return currentViewController_ != nullptr;
    if (const auto found = commandSelectors().find(item.action); found != commandSelectors().end())
        return canPerform(found->second);
    // No value means the action is not one the wizard knows, unlike false, which means known but
    // not allowed now.
    return std::nullopt;
}

void EditionWizardHost::reloadSegments(SegmentedControl& segments) const {
    // Bounded by both counts, so a control with fewer segments than commands is not overrun, and
    // extra segments keep their state.
    for (int segment = 0; segment < commandCount && segment < segments.segmentCount(); ++segment)
        segments.setSegmentEnabled(segment, canPerform(static_cast<Command>(segment)));
}
