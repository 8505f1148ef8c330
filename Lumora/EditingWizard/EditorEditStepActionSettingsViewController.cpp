/*
 * Picks one of three preset settings controllers by the action in the host's cache, shows its view
 * in a container, and passes the wizard's questions and the save on to it. setup() has to run
 * first: it creates the child, and until then registering a handler or saving does nothing. Each
 * setup() makes a new child, so edits held by the previous one are not carried over.
 */
#include "Lumora/EditingWizard/EditorEditStepActionSettingsViewController.hpp"

#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepCopyOtherValueViewController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepEditCurrentValueViewController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepSearchAndReplaceViewController.hpp"
#include "Lumora/ValueEditors/DateTimeActionViewController.hpp"

#include <QVBoxLayout>

QWidget* EditorEditStepActionSettingsViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    valueContainerView_ = new QWidget;
    layout->addWidget(valueContainerView_, 1);
    return view;
}

void EditorEditStepActionSettingsViewController::setup(
    const std::shared_ptr<EditorEditValuesInterfaceController>& host) {
    // The base setup comes first because reloadSettingsViewController() reads the action through
    // valuesInterfaceController(), not from the argument.
    EditionEditStepViewController::setup(host);
    reloadSettingsViewController();
    if (settingsViewController_)
        settingsViewController_->setup(host);
}

void EditorEditStepActionSettingsViewController::reloadSettingsViewController() {
    const auto host = valuesInterfaceController();
    const auto action = host ? host->cache().flatEdition.presetEditionValue() : std::nullopt;
    // Without a host or a preset edition the optional is empty and equals neither case, so the
    // custom value step is the fallback.
    if (action == FlatPresetEdition::copyOtherTagValue)
        settingsViewController_ = std::make_shared<PresetEditStepCopyOtherValueViewController>();
    else if (action == FlatPresetEdition::searchAndReplace)
        settingsViewController_ = std::make_shared<PresetEditStepSearchAndReplaceViewController>();
    else
        settingsViewController_ = std::make_shared<PresetEditStepEditCurrentValueViewController>();
    if (valueContainerView_)
        setFilledSubview(*valueContainerView_, settingsViewController_->view());
}

bool EditorEditStepActionSettingsViewController::hasValueChanges() const {
    return !settingsViewController_ || settingsViewController_->hasEditorValueChanges();
}

// The handler goes straight to the current child and is not kept here, so it has to be registered
// again after each setup().
void EditorEditStepActionSettingsViewController::registerValueChangesHandler(std::function<void()> handler) {
    if (settingsViewController_)
        settingsViewController_->registerValueChangesHandler(std::move(handler));
}

bool EditorEditStepActionSettingsViewController::forceShiftDateEdition() {
    const auto custom =
        std::dynamic_pointer_cast<PresetEditStepEditCurrentValueViewController>(settingsViewController_);
    // Ends up null when the child is not the custom value step or that step shows another editor
    // than the date one; the false then tells the caller that nothing was switched.
    const auto editor =
        custom ? std::dynamic_pointer_cast<DateTimeActionViewController>(custom->editionViewController()) : nullptr;
    if (!editor)
        return false;
    editor->forceShiftDateEdition();
    return true;
}

bool EditorEditStepActionSettingsViewController::canSaveEditorChangesAndContinue() const {
    return !settingsViewController_ || settingsViewController_->canSaveEditorEditionChangesAndContinue();
}

void EditorEditStepActionSettingsViewController::saveEditorChangesToCache(bool) {
    if (settingsViewController_)
        settingsViewController_->saveChangesToEditorEditionCache(true);
}
