#pragma once

#include "Lumora/PresetsKeywords/PresetEditStepViewController.hpp"

#include <vector>

/// The base of the three settings steps (search and replace, custom value, copy another value): the last step of
/// the entry sheet after the action step, always able to save, and embeddable in the editor wizard's settings step.
class PresetEditSettingsStepViewController : public PresetEditStepViewController {
public:
    std::optional<Step> currentPresetEditionStep() const override { return Step::actionEdition; }
    std::optional<Step> previousPresetEditionStep() const override { return Step::actionSelection; }
    bool canSavePresetEditionChangesAndContinue() const override { return true; }
    bool canSaveEditorEditionChangesAndContinue() const override { return true; }

    /// The tags the settings are for: the entry's tag, or the editor host's tags.
    const std::vector<TagItem>& sourceTagItems() const { return sourceTagItems_; }

protected:
    PresetEditSettingsStepViewController() = default;

    /// Takes the sheet's entry tag as the source tags; false, changing nothing, when the entry has none.
    bool loadSheetTags();
    /// Takes the editor host's tags as the source tags; false, changing nothing, without a value set.
    bool loadHostTags();

private:
    std::vector<TagItem> sourceTagItems_;
};
