#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"
#include "Lumora/ValueEditors/FlatPresetEdition.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <cstddef>
#include <memory>
#include <optional>

/// The working copy of one preset entry while the entry sheet walks through its steps: the preset and row edited,
/// the chosen tag and operation, and the settings of the operations that need them. Saving builds the edition and
/// writes the entry into the preset (appended, or in place of the edited one). Main thread only.
struct PresetEditionCache {
    /// The sheet's steps, in their order.
    enum class Step { tagSelection, actionSelection, actionEdition };

    std::shared_ptr<PresetItem> presetItem;
    /// The edited entry's position; none for a new entry.
    std::optional<std::size_t> entryRow;
    std::optional<TagItem> tagItem;
    /// The entry's edition when the copy was made.
    std::optional<PresetEdition> edition;
    std::optional<FlatPresetEdition> flatEdition;
    std::optional<PresetEdition::UseCustomActionSettings> customActionSettings;
    std::optional<PresetEdition::CopyTagValueSettings> copyTagValueSettings;
    std::optional<PresetEdition::UseCustomValueSettings> customValueSettings;
    std::optional<PresetEdition::SearchAndReplaceSettings> searchAndReplaceSettings;

    PresetEditionCache() = default;
    /// The copy of the entry at `row` of the preset (a row past its entries is taken as a new entry), or of a new
    /// entry without a row.
    PresetEditionCache(std::shared_ptr<PresetItem> presetItem, std::optional<std::size_t> row);

    /// The step the sheet opens on.
    Step initialEditionStepp() const;
    bool canMakePresetEdition() const { return flatEdition.has_value(); }
    bool canDeleteEdition() const { return presetItem && entryRow; }
    bool canSaveEdition() const { return presetItem && tagItem && flatEdition; }
    /// The edition of the chosen operation with its settings; none without them.
    std::optional<PresetEdition> makePresetEdition() const;
    /// Writes the entry into the preset: appended for a new entry, else removed and inserted at its row.
    void saveEdition() const;
    /// Removes the edited entry from the preset.
    void deleteEdition() const;
};
