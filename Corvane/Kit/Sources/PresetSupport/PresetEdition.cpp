#include "Corvane/Kit/Sources/PresetSupport/PresetEdition.hpp"

#include "Platform/DecodingError.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

using platform::DecodingError;
using platform::JSONDecoding;
using Action = PresetEdition::UseCustomActionSettings::Action;
using Formatter = PresetEdition::CopyTagValueSettings::Formatter;
using CopyInsertion = PresetEdition::CopyTagValueSettings::Insertion;
using ValueInsertion = PresetEdition::UseCustomValueSettings::Insertion;

namespace {

constexpr std::array<const char*, 8> actionTexts{
    "remove_current_value", "restore_original_value", "lowercase_text",          "uppercase_text",
    "capitalize_text",      "trim_whitespaces_text",  "sort_in_ascending_order", "sort_in_descending_order"};
constexpr std::array<const char*, 2> formatterTexts{"raw", "pretty"};
constexpr std::array<const char*, 3> insertionTexts{"replace", "prepend", "append"};

template <class Enum, std::size_t N>
std::optional<Enum> caseFromText(const std::array<const char*, N>& texts, std::string_view text) {
    for (std::size_t index = 0; index < N; ++index)
        if (text == texts[index])
            return static_cast<Enum>(index);
    return std::nullopt;
}

template <class Enum, std::size_t N> std::vector<Enum> allOf(const std::array<const char*, N>&) {
    std::vector<Enum> cases;
    for (std::size_t index = 0; index < N; ++index)
        cases.push_back(static_cast<Enum>(index));
    return cases;
}

/// The case named by the string under `key`; an unknown text is dataCorrupted, as a keyed decoder reports it.
template <class Enum, std::size_t N>
Enum decodePresetCase(const nlohmann::json& object, const std::string& key, const std::array<const char*, N>& texts,
                      const JSONDecoding::Path& path) {
    const auto keyPath = JSONDecoding::appending(path, key);
    const auto text = JSONDecoding::string(JSONDecoding::member(object, key, path), keyPath);
    if (const auto found = caseFromText<Enum>(texts, text))
        return *found;
    throw DecodingError(DecodingError::Kind::dataCorrupted, keyPath,
                        "Cannot initialize the enumeration from invalid String value " + text);
}

std::string decodeString(const nlohmann::json& object, const std::string& key, const JSONDecoding::Path& path) {
    return JSONDecoding::string(JSONDecoding::member(object, key, path), JSONDecoding::appending(path, key));
}

bool decodeBool(const nlohmann::json& object, const std::string& key, const JSONDecoding::Path& path) {
    return JSONDecoding::boolean(JSONDecoding::member(object, key, path), JSONDecoding::appending(path, key));
}

TagName decodeTagName(const nlohmann::json& object, const std::string& key, const JSONDecoding::Path& path) {
    auto name = TagNameFromRaw(decodeString(object, key, path));
    if (!name)
        throw TagName::CodingError::notParsableRawValue();
    return std::move(*name);
}

struct Decoded {
    const nlohmann::json& json;
    const JSONDecoding::Path& path;

    PresetEdition customValue(ValueInsertion insertion) const {
        return PresetEdition::useCustomValue({decodeString(json, "value", path), insertion});
    }
    PresetEdition copy(Formatter formatter) const {
        PresetEdition::CopyTagValueSettings settings(decodeTagName(json, "value", path), CopyInsertion::replace);
        settings.formatter = formatter;
        return PresetEdition::copyTagValue(std::move(settings));
    }
    const nlohmann::json& settings() const { return JSONDecoding::member(json, "settings", path); }
    JSONDecoding::Path settingsPath() const { return JSONDecoding::appending(path, "settings"); }
};

} // namespace

const std::vector<Action>& PresetEdition::UseCustomActionSettings::allCases() {
    static const auto cases = allOf<Action>(actionTexts);
    return cases;
}

const std::vector<Formatter>& PresetEdition::CopyTagValueSettings::allFormatters() {
    static const auto cases = allOf<Formatter>(formatterTexts);
    return cases;
}

const std::vector<CopyInsertion>& PresetEdition::CopyTagValueSettings::allInsertions() {
    static const auto cases = allOf<CopyInsertion>(insertionTexts);
    return cases;
}

const std::vector<ValueInsertion>& PresetEdition::UseCustomValueSettings::allCases() {
    static const auto cases = allOf<ValueInsertion>(insertionTexts);
    return cases;
}

std::string rawValue(Action action) {
    return actionTexts.at(static_cast<std::size_t>(action));
}

std::string rawValue(Formatter formatter) {
    return formatterTexts.at(static_cast<std::size_t>(formatter));
}

std::string rawValue(CopyInsertion insertion) {
    return insertionTexts.at(static_cast<std::size_t>(insertion));
}

std::string rawValue(ValueInsertion insertion) {
    return insertionTexts.at(static_cast<std::size_t>(insertion));
}

std::optional<Action> PresetEditionActionFromRaw(std::string_view text) {
    return caseFromText<Action>(actionTexts, text);
}

std::optional<Formatter> PresetEditionFormatterFromRaw(std::string_view text) {
    return caseFromText<Formatter>(formatterTexts, text);
}

std::optional<CopyInsertion> PresetEditionCopyInsertionFromRaw(std::string_view text) {
    return caseFromText<CopyInsertion>(insertionTexts, text);
}

std::optional<ValueInsertion> PresetEditionValueInsertionFromRaw(std::string_view text) {
    return caseFromText<ValueInsertion>(insertionTexts, text);
}

nlohmann::ordered_json PresetEdition::toJSON() const {
    struct Encoder {
        nlohmann::ordered_json operator()(const UseCustomActionSettings& settings) const {
            return {{"type", "use_custom_action"}, {"settings", {{"action", rawValue(settings.action)}}}};
        }
        nlohmann::ordered_json operator()(const CopyTagValueSettings& settings) const {
            return {{"type", "copy_tag_value"},
                    {"settings",
                     {{"tag_name", settings.tagName.rawValue()},
                      {"formatter", rawValue(settings.formatter)},
                      {"insertion", rawValue(settings.insertion)}}}};
        }
        nlohmann::ordered_json operator()(const UseCustomValueSettings& settings) const {
            return {{"type", "use_custom_value"},
                    {"settings", {{"value", settings.value}, {"insertion", rawValue(settings.insertion)}}}};
        }
        nlohmann::ordered_json operator()(const SearchAndReplaceSettings& settings) const {
            return {{"type", "search_and_replace"},
                    {"settings",
                     {{"search", settings.search},
                      {"value", settings.value},
                      {"ignore_case", settings.ignoreCase},
                      {"ignore_diacritic", settings.ignoreDiacritic},
                      {"ignore_width", settings.ignoreWidth},
                      {"use_regex", settings.useRegex}}}};
        }
        nlohmann::ordered_json operator()(const KeepCurrentValue&) const { return {{"type", "keep_current_value"}}; }
    };
    return std::visit(Encoder{}, value);
}

PresetEdition PresetEdition::fromJSON(const nlohmann::json& json, const JSONDecoding::Path& path) {
    const auto type = decodeString(json, "type", path);
    const Decoded decoded{json, path};
    if (type == "none")
        return keepCurrentValue();
    if (type == "remove")
        return useCustomAction(UseCustomActionSettings(Action::removeCurrentValue));
    if (type == "restore")
        return useCustomAction(UseCustomActionSettings(Action::restoreOriginalValue));
    if (type == "value")
        return decoded.customValue(ValueInsertion::replace);
    if (type == "merge" || type == "append")
        return decoded.customValue(ValueInsertion::append);
    if (type == "prepend")
        return decoded.customValue(ValueInsertion::prepend);
    if (type == "copy")
        return decoded.copy(Formatter::raw);
    if (type == "clone")
        return decoded.copy(Formatter::pretty);
    if (type == "keep_current_value")
        return keepCurrentValue();
    if (type == "copy_tag_value") {
        const auto& settings = decoded.settings();
        const auto settingsPath = decoded.settingsPath();
        CopyTagValueSettings copy(decodeTagName(settings, "tag_name", settingsPath),
                                  decodePresetCase<CopyInsertion>(settings, "insertion", insertionTexts, settingsPath));
        copy.formatter = decodePresetCase<Formatter>(settings, "formatter", formatterTexts, settingsPath);
        return copyTagValue(std::move(copy));
    }
    if (type == "use_custom_value") {
        const auto& settings = decoded.settings();
        const auto settingsPath = decoded.settingsPath();
        return useCustomValue({decodeString(settings, "value", settingsPath),
                               decodePresetCase<ValueInsertion>(settings, "insertion", insertionTexts, settingsPath)});
    }
    if (type == "use_custom_action")
        return useCustomAction(UseCustomActionSettings(
            decodePresetCase<Action>(decoded.settings(), "action", actionTexts, decoded.settingsPath())));
    if (type == "search_and_replace") {
        const auto& settings = decoded.settings();
        const auto settingsPath = decoded.settingsPath();
        SearchAndReplaceSettings search(decodeString(settings, "search", settingsPath),
                                        decodeString(settings, "value", settingsPath));
        search.ignoreCase = decodeBool(settings, "ignore_case", settingsPath);
        search.ignoreDiacritic = decodeBool(settings, "ignore_diacritic", settingsPath);
        search.ignoreWidth = decodeBool(settings, "ignore_width", settingsPath);
        search.useRegex = decodeBool(settings, "use_regex", settingsPath);
        return searchAndReplace(std::move(search));
    }
    throw CodingError::unknownDecodingType();
}

void from_json(const nlohmann::json& json, PresetEdition& edition) {
    edition = PresetEdition::fromJSON(json);
}
