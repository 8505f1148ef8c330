#pragma once

#include "Lumora/PresetsKeywords/PresetEditStepViewController.hpp"
#include "Lumora/ValueEditors/EditionEditStepViewController.hpp"

#include <QPointer>

/// The wizard's settings step of the actions with settings: it hosts the preset settings step of the cache's
/// action (copy another value, search and replace, else the custom value) and hands the wizard's questions to it;
/// continuing applies the action at once to the tags of the value set.
class EditorEditStepActionSettingsViewController : public EditionEditStepViewController {
public:
    std::string defaultNibName() const override { return "EditorEditStepActionSettingsView"; }

    QWidget* valueContainerView() const { return valueContainerView_; }
    const std::shared_ptr<PresetEditStepViewController>& settingsViewController() const {
        return settingsViewController_;
    }

    void setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) override;
    void focusEditorComponents() override { focusView(); }
    bool hasValueChanges() const override;
    void registerValueChangesHandler(std::function<void()> handler) override;
    bool forceShiftDateEdition() override;
    bool canSaveEditorChangesAndContinue() const override;
    /// Always applies: the wizard ends on this step.
    void saveEditorChangesToCache(bool apply) override;
    std::optional<Step> currentEditorEditionStep() const override { return Step::actionEdition; }
    std::optional<Step> previousEditorEditionStep() const override { return Step::actionSelection; }

protected:
    QWidget* makeInterface() override;

private:
    void reloadSettingsViewController();

    QPointer<QWidget> valueContainerView_;
    std::shared_ptr<PresetEditStepViewController> settingsViewController_;
};
