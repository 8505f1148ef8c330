#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetEdition.hpp"
#include "Lumora/Kestrel/Core/RawEnum.hpp"

#include <optional>
#include <string>

/// The twelve operations a preset entry can apply, as the interface lists them: every custom action is a case of
/// its own. Stored and compared by raw text ("copy_other_value" for `copyOtherTagValue`); `rawText`, `enumFromRaw`,
/// and `enumAllCases` (declaration order) come with the raw enumeration.
enum class FlatPresetEdition {
    keepCurrentValue,
    removeCurrentValue,
    restoreOriginalValue,
    copyOtherTagValue,
    editCurrentValue,
    searchAndReplace,
    lowercaseText,
    uppercaseText,
    capitalizeText,
    trimWhitespacesText,
    sortInAscendingOrder,
    sortInDescendingOrder
};

template <> struct RawEnumCases<FlatPresetEdition> { static const std::vector<RawCase<FlatPresetEdition>>& cases(); };

/// The operation's title in menus.
std::string localizedDescription(FlatPresetEdition edition);

/// True for the three operations whose edition needs settings: copy another value, custom value, search and
/// replace.
bool hasAdditionalSettings(FlatPresetEdition edition);

/// The operation an edition stands for.
FlatPresetEdition flatPresetEdition(const PresetEdition& edition);
FlatPresetEdition flatPresetEdition(const PresetEdition::UseCustomActionSettings& settings);
FlatPresetEdition flatPresetEdition(const PresetEdition::CopyTagValueSettings& settings);
FlatPresetEdition flatPresetEdition(const PresetEdition::UseCustomValueSettings& settings);
FlatPresetEdition flatPresetEdition(const PresetEdition::SearchAndReplaceSettings& settings);

/// The edition of an operation without settings; none for the three that need settings.
std::optional<PresetEdition> unflat(FlatPresetEdition edition);
