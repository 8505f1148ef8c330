/*
 * Loads one preset entry into separate optional fields, and later turns those fields back into an
 * entry and writes it to the preset. The tag and the flat operation found at loading decide the
 * step the sheet opens on. Saving goes the other way: the flat operation picks the settings to
 * use, and the edition built from them is joined with the tag's name.
 */
#include "Lumora/PresetsKeywords/PresetEditionCache.hpp"

#include <type_traits>
#include <variant>

PresetEditionCache::PresetEditionCache(std::shared_ptr<PresetItem> preset, std::optional<std::size_t> row) {
    // Without a preset the fields stay empty, so the three `can...` checks answer false.
    if (!preset)
        return;
    presetItem = std::move(preset);
    const auto entries = presetItem->entries();
    if (row && *row >= entries.size())
        row.reset();
    entryRow = row;
    if (!row) {
        edition = PresetEdition::keepCurrentValue();
        flatEdition = FlatPresetEdition::keepCurrentValue;
        return;
    }
    const auto& entry = *entries[*row];
    // A tag name that has no item leaves `tagItem` empty, and the sheet then opens on the tag
    // selection even though the operation is loaded.
    if (const auto* item = TagItem::item(entry.tagName()))
        tagItem = *item;
    edition = entry.edition();
    flatEdition = flatPresetEdition(entry.edition());
    std::visit(
        [this](const auto& settings) {
            using Settings = std::decay_t<decltype(settings)>;
            // An edition of another type matches no branch and leaves the four settings empty.
            if constexpr (std::is_same_v<Settings, PresetEdition::UseCustomActionSettings>)
                customActionSettings = settings;
            else if constexpr (std::is_same_v<Settings, PresetEdition::CopyTagValueSettings>)
                copyTagValueSettings = settings;
            else if constexpr (std::is_same_v<Settings, PresetEdition::UseCustomValueSettings>)
                customValueSettings = settings;
            else if constexpr (std::is_same_v<Settings, PresetEdition::SearchAndReplaceSettings>)
                searchAndReplaceSettings = settings;
        },
        entry.edition().value);
}

PresetEditionCache::Step PresetEditionCache::initialEditionStepp() const {
    if (!tagItem)
        return Step::tagSelection;
    if (!flatEdition || hasAdditionalSettings(*flatEdition))
        return Step::actionEdition;
    return Step::actionSelection;
}

std::optional<PresetEdition> PresetEditionCache::makePresetEdition() const {
    if (!flatEdition)
        return std::nullopt;
    switch (*flatEdition) {
    case FlatPresetEdition::copyOtherTagValue:
        return copyTagValueSettings ? std::optional(PresetEdition::copyTagValue(*copyTagValueSettings)) : std::nullopt;
    case FlatPresetEdition::editCurrentValue:
        return customValueSettings ? std::optional(PresetEdition::useCustomValue(*customValueSettings)) : std::nullopt;
    case FlatPresetEdition::searchAndReplace:
        return searchAndReplaceSettings ? std::optional(PresetEdition::searchAndReplace(*searchAndReplaceSettings))
                                        : std::nullopt;
    default:
        return unflat(*flatEdition);
    }
}

void PresetEditionCache::saveEdition() const {
    if (!canSaveEdition())
        return;
    // `canSaveEdition` doesn't look at the settings: `copyOtherTagValue` without any passes it and
    // is stopped here.
    const auto built = makePresetEdition();
    if (!built)
        return;
    const auto entry = std::make_shared<const PresetItem::Entry>(tagItem->name, *built);
    if (!entryRow) {
        presetItem->insertEntries({entry}, presetItem->entries().size());
        return;
    }
    // A row the preset lost meanwhile gets the entry at its end.
    if (*entryRow >= presetItem->entries().size()) {
        presetItem->insertEntries({entry}, presetItem->entries().size());
        return;
    }
    // Removing first keeps the position right: editing row 1 of A, B, C leaves A, C and then gives
    // A, new, C. For the last row, 2, the insert lands at the end of the two entries left.
    presetItem->removeEntries(platform::IndexSet{*entryRow});
    presetItem->insertEntries({entry}, *entryRow);
}

void PresetEditionCache::deleteEdition() const {
    if (canDeleteEdition() && *entryRow < presetItem->entries().size())
        presetItem->removeEntries(platform::IndexSet{*entryRow});
}
