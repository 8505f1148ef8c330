/*
 * Maps between the flat list of operations and the preset editions that carry settings. Towards
 * the flat form, the edition's variant picks an overload and the settings are dropped; on the way
 * back, `unflat` rebuilds just the operations that need no further input. The custom actions go
 * both ways through `customAction`, so that one switch keeps the two directions in step.
 */
#include "Lumora/ValueEditors/FlatPresetEdition.hpp"

#include "Lumora/Shared/TL.hpp"

#include <type_traits>

namespace {

using Action = PresetEdition::UseCustomActionSettings::Action;

/// The custom action of an operation that is one; none for the other four.
std::optional<Action> customAction(FlatPresetEdition edition) {
    // There is no default label, so a compiler that checks switches over enumerations can report a
    // new operation that is not listed here.
    switch (edition) {
    case FlatPresetEdition::removeCurrentValue:
        return Action::removeCurrentValue;
    case FlatPresetEdition::restoreOriginalValue:
        return Action::restoreOriginalValue;
    case FlatPresetEdition::lowercaseText:
        return Action::lowercaseText;
    case FlatPresetEdition::uppercaseText:
        return Action::uppercaseText;
    case FlatPresetEdition::capitalizeText:
        return Action::capitalizeText;
    case FlatPresetEdition::trimWhitespacesText:
        return Action::trimWhitespacesText;
    case FlatPresetEdition::sortInAscendingOrder:
        return Action::sortInAscendingOrder;
    case FlatPresetEdition::sortInDescendingOrder:
        return Action::sortInDescendingOrder;
    case FlatPresetEdition::keepCurrentValue:
    case FlatPresetEdition::copyOtherTagValue:
    case FlatPresetEdition::editCurrentValue:
    case FlatPresetEdition::searchAndReplace:
        break;
    }
    return std::nullopt;
}

} // namespace

// Stored operations are recognised by the raw text, so changing one breaks the reading of values
// stored before. It can differ from the case name, as "copy_other_value" does.
const std::vector<RawCase<FlatPresetEdition>>& RawEnumCases<FlatPresetEdition>::cases() {
    static const std::vector<RawCase<FlatPresetEdition>> cases{
        {FlatPresetEdition::keepCurrentValue, "keep_current_value", "PresetEditionKeepCurrentValue"},
        {FlatPresetEdition::removeCurrentValue, "remove_current_value", "PresetEditionRemoveCurrentValue"},
        {FlatPresetEdition::restoreOriginalValue, "restore_original_value", "PresetEditionRestoreOriginalValue"},
        {FlatPresetEdition::copyOtherTagValue, "copy_other_value", "PresetEditionCopyOtherTagValue"},
        {FlatPresetEdition::editCurrentValue, "edit_current_value", "PresetEditionEditCustomValue"},
        {FlatPresetEdition::searchAndReplace, "search_and_replace", "PresetEditionFindAndReplace"},
        {FlatPresetEdition::lowercaseText, "lowercase_text", "PresetEditionLowercaseText"},
        {FlatPresetEdition::uppercaseText, "uppercase_text", "PresetEditionUppercaseText"},
        {FlatPresetEdition::capitalizeText, "capitalize_text", "PresetEditionCapitalizeText"},
        {FlatPresetEdition::trimWhitespacesText, "trim_whitespaces_text", "PresetEditionTrimText"},
        {FlatPresetEdition::sortInAscendingOrder, "sort_in_ascending_order", "PresetEditionAscendingSort"},
        {FlatPresetEdition::sortInDescendingOrder, "sort_in_descending_order", "PresetEditionDescendingSort"},
    };
    return cases;
}

std::string localizedDescription(FlatPresetEdition edition) {
    return TL(rawCase(edition).labelKey);
}

bool hasAdditionalSettings(FlatPresetEdition edition) {
    return edition == FlatPresetEdition::copyOtherTagValue || edition == FlatPresetEdition::editCurrentValue ||
           edition == FlatPresetEdition::searchAndReplace;
}

FlatPresetEdition flatPresetEdition(const PresetEdition& edition) {
    return std::visit(
        [](const auto& settings) {
            // Keeping the current value carries no settings to choose an overload by, so it is
            // answered here. The other alternatives go to the overload for their type, so a new
            // alternative needs an overload too.
            if constexpr (std::is_same_v<std::decay_t<decltype(settings)>, PresetEdition::KeepCurrentValue>)
                return FlatPresetEdition::keepCurrentValue;
            else
                return flatPresetEdition(settings);
        },
        edition.value);
}

FlatPresetEdition flatPresetEdition(const PresetEdition::UseCustomActionSettings& settings) {
    // Inverts `customAction` by trying the operations in turn. An empty optional never equals an
    // action, so the four operations without one are passed over: for `uppercaseText` the search
    // stops at the eighth case.
    for (const auto edition : enumAllCases<FlatPresetEdition>())
        if (customAction(edition) == settings.action)
            return edition;
    // Reached only when `customAction` gives this action for no operation.
    return FlatPresetEdition::removeCurrentValue;
}

FlatPresetEdition flatPresetEdition(const PresetEdition::CopyTagValueSettings&) {
    return FlatPresetEdition::copyOtherTagValue;
}

FlatPresetEdition flatPresetEdition(const PresetEdition::UseCustomValueSettings&) {
    return FlatPresetEdition::editCurrentValue;
}

FlatPresetEdition flatPresetEdition(const PresetEdition::SearchAndReplaceSettings&) {
    return FlatPresetEdition::searchAndReplace;
}

std::optional<PresetEdition> unflat(FlatPresetEdition edition) {
    if (edition == FlatPresetEdition::keepCurrentValue)
        return PresetEdition::keepCurrentValue();
    if (const auto action = customAction(edition))
        return PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(*action));
    // Copying, editing and replacing end here: their edition cannot be built without settings, so
    // a caller has to gather those first.
    return std::nullopt;
}
