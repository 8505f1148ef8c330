/*
 * Links a step to its host and gives derived steps access to the host's data. References are weak,
 * so each helper locks its host anew and yields nothing once it is gone.
 */
#include "Lumora/PresetsKeywords/PresetEditStepViewController.hpp"

#include "Lumora/PresetsKeywords/PresetEditEditionWindowController.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"

void PresetEditStepViewController::setup(const std::shared_ptr<PresetEditEditionWindowController>& sheet) {
    presetWindowController_ = sheet;
}

void PresetEditStepViewController::setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) {
    valuesInterfaceController_ = host;
}

// The pointer refers into the sheet, so use it at once and do not store it.
PresetEditionCache* PresetEditStepViewController::sheetCache() const {
    const auto sheet = presetWindowController();
    return sheet ? &sheet->cache() : nullptr;
}

std::optional<TagValueTableValueSet> PresetEditStepViewController::hostValueSet() const {
    const auto host = valuesInterfaceController();
    return host ? host->cache().currentValueSet() : std::nullopt;
}

// Does nothing when there is no value set.
void PresetEditStepViewController::applyToHostValueSet(const PresetEdition& edition) const {
    if (const auto valueSet = hostValueSet())
        applyEditionToTags(*valueSet, edition);
}
