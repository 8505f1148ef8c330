/*
 * Supplies the default behaviour of an editor type: how a tag's value and a preset entry are
 * displayed, and which operations are offered. The action list is derived from the preset list, so
 * a type that narrows the presets narrows the actions as well. The helpers at the end let types
 * pick out a single value or a custom value, or leave out some operations. Preset entries get
 * their text from presetEditionText, which chooses a wording by the kind of edition.
 */
#include "Lumora/ValueEditors/EditionViewControllerType.hpp"

#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/GenericTagValueContent.hpp"

#include <algorithm>
#include <type_traits>

namespace {

using Mode = ContentValue::Mode;

// The branches are chosen at compile time for each alternative of the variant, so each may use
// members that only its own settings type has.
std::string presetEditionText(const PresetEdition& edition) {
    return std::visit(
        [](const auto& settings) -> std::string {
            using Settings = std::decay_t<decltype(settings)>;
            if constexpr (std::is_same_v<Settings, PresetEdition::UseCustomActionSettings>) {
                return localizedDescription(flatPresetEdition(settings));
            } else if constexpr (std::is_same_v<Settings, PresetEdition::CopyTagValueSettings>) {
                using Formatter = PresetEdition::CopyTagValueSettings::Formatter;
                using Insertion = PresetEdition::CopyTagValueSettings::Insertion;
                const bool raw = settings.formatter == Formatter::raw;
                const char* key = settings.insertion == Insertion::prepend
                                      ? (raw ? "PresetEditionTagCopyRawPrepend" : "PresetEditionTagCopyPrettyPrepend")
                                  : settings.insertion == Insertion::append
                                      ? (raw ? "PresetEditionTagCopyRawAppend" : "PresetEditionTagCopyPrettyAppend")
                                      : (raw ? "PresetEditionTagCopyRawReplace" : "PresetEditionTagCopyPrettyReplace");
                return TL(key, settings.tagName.rawValue());
            } else if constexpr (std::is_same_v<Settings, PresetEdition::UseCustomValueSettings>) {
                using Insertion = PresetEdition::UseCustomValueSettings::Insertion;
                const char* key = settings.insertion == Insertion::prepend  ? "PresetEditionPrependCustomValue"
                                  : settings.insertion == Insertion::append ? "PresetEditionAppendCustomValue"
                                                                            : "PresetEditionReplaceCustomValue";
                return TL(key, settings.value);
            } else if constexpr (std::is_same_v<Settings, PresetEdition::SearchAndReplaceSettings>) {
                // The search text goes before its replacement; the localized text receives them in
                // this order.
                return TL("PresetEditionFindAndReplaceActionLabel", settings.search, settings.value);
            } else {
                // Any alternative not tested above ends here, so a new settings type would be
                // described as keeping the value until it has its own branch.
                return TL("PresetEditionKeepCurrentValue");
            }
        },
        edition.value);
}

} // namespace

ContentValue EditionViewControllerType::contentFromTagValue(const TagValueTableRowValue& row) const {
    return genericContentFromTagValue(row);
}

std::vector<FlatPresetEdition> EditionViewControllerType::supportedFlatPresetEditions() const {
    return enumAllCases<FlatPresetEdition>();
}

std::vector<FlatActionEdition> EditionViewControllerType::supportedFlatActionEditions() const {
    std::vector<FlatActionEdition> editions;
    // This is a virtual call, so the list follows the override of the concrete type.
    for (const auto edition : supportedFlatPresetEditions())
        editions.push_back(FlatActionEdition::presetEdition(edition));
    return editions;
}

bool EditionViewControllerType::supportsAppendPrependAction() const {
    return false;
}

ContentValue EditionViewControllerType::contentFromPresetEntry(const PresetEditionTableRowValue& row) const {
    // The title is the display name, with the raw tag name beside it as the alternate.
    ContentValue content(row.tagItem.displayName());
    content.alternateTitle = row.tagItem.name.rawValue();
    content.item = ContentValue::Item::text(presetEditionText(row.edition));
    const bool keeps = std::holds_alternative<PresetEdition::KeepCurrentValue>(row.edition.value);
    // An entry that keeps the value is marked secondary as well as placeholder, which sets it
    // apart from entries that change something.
    content.mode = keeps ? Mode{Mode::secondary(), Mode::placeholder()} : Mode::placeholder();
    content.source = row;
    return content;
}

// The pointer refers into the argument and must not outlive it. It is null for every state other
// than a single value.
const std::string* EditionViewControllerType::singleValue(const MultiValuedString& string) {
    const auto* single = std::get_if<MultiValuedString::Single>(&string.value());
    return single ? &single->value : nullptr;
}

// As above, the result points into the edition passed in, and is null when the edition is of
// another kind.
const PresetEdition::UseCustomValueSettings* EditionViewControllerType::customValue(const PresetEdition& edition) {
    return std::get_if<PresetEdition::UseCustomValueSettings>(&edition.value);
}

std::vector<FlatPresetEdition>
EditionViewControllerType::allFlatPresetEditionsExcept(const std::vector<FlatPresetEdition>& removed) {
    std::vector<FlatPresetEdition> editions;
    // The enum's order is kept. Naming an operation twice in the removed list has no further
    // effect, and an empty list returns every case.
    for (const auto edition : enumAllCases<FlatPresetEdition>())
        if (std::find(removed.begin(), removed.end(), edition) == removed.end())
            editions.push_back(edition);
    return editions;
}
