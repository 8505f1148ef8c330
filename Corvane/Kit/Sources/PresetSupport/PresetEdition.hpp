#pragma once

#include "Corvane/Kit/Sources/Helpers/RawDescriptionError.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include "Platform/JSONDecoding.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// What one preset entry does to the value of its tag: keep it, clear or restore or transform it, copy another
/// tag's value into it, put a custom text into it, or search and replace inside it. A value; equal by content.
/// JSON: {"type": name, "settings": {...}}, "settings" left out for keep_current_value; the older type names
/// ("none", "remove", "restore", "value", "merge", "append", "prepend", "copy", "clone", data under "value") are read.
struct PresetEdition {
    struct UseCustomActionSettings {
        enum class Action {
            removeCurrentValue,
            restoreOriginalValue,
            lowercaseText,
            uppercaseText,
            capitalizeText,
            trimWhitespacesText,
            sortInAscendingOrder,
            sortInDescendingOrder
        };
        static const std::vector<Action>& allCases();

        Action action;

        explicit UseCustomActionSettings(Action action_)
            : action(action_) {}
        bool operator==(const UseCustomActionSettings&) const = default;
    };

    struct CopyTagValueSettings {
        enum class Formatter { raw, pretty };
        enum class Insertion { replace, prepend, append };
        static const std::vector<Formatter>& allFormatters();
        static const std::vector<Insertion>& allInsertions();

        TagName tagName;
        Formatter formatter = Formatter::raw;
        Insertion insertion;

        /// The formatter is `raw`.
        CopyTagValueSettings(TagName tagName_, Insertion insertion_)
            : tagName(std::move(tagName_))
            , insertion(insertion_) {}
        bool operator==(const CopyTagValueSettings&) const = default;
    };

    struct UseCustomValueSettings {
        enum class Insertion { replace, prepend, append };
        static const std::vector<Insertion>& allCases();

        std::string value;
        Insertion insertion;

        UseCustomValueSettings(std::string value_, Insertion insertion_)
            : value(std::move(value_))
            , insertion(insertion_) {}
        bool operator==(const UseCustomValueSettings&) const = default;
    };

    struct SearchAndReplaceSettings {
        std::string search;
        std::string value;
        bool ignoreCase = false;
        bool ignoreDiacritic = false;
        bool ignoreWidth = false;
        bool useRegex = false;

        /// The four flags are false.
        SearchAndReplaceSettings(std::string search_, std::string value_)
            : search(std::move(search_))
            , value(std::move(value_)) {}
        bool operator==(const SearchAndReplaceSettings&) const = default;
    };

    struct KeepCurrentValue {
        bool operator==(const KeepCurrentValue&) const = default;
    };

    /// The errors of the edition's own JSON coding.
    class CodingError : public RawDescriptionError {
    public:
        static CodingError unknownDecodingType() { return CodingError("Unknown decoding type"); }
        static CodingError unknownEncodingType() { return CodingError("Unknown encoding type"); }

    private:
        using RawDescriptionError::RawDescriptionError;
    };

    using Value = std::variant<UseCustomActionSettings, CopyTagValueSettings, UseCustomValueSettings,
                               SearchAndReplaceSettings, KeepCurrentValue>;
    Value value = KeepCurrentValue{};

    static PresetEdition useCustomAction(UseCustomActionSettings settings) { return {std::move(settings)}; }
    static PresetEdition copyTagValue(CopyTagValueSettings settings) { return {std::move(settings)}; }
    static PresetEdition useCustomValue(UseCustomValueSettings settings) { return {std::move(settings)}; }
    static PresetEdition searchAndReplace(SearchAndReplaceSettings settings) { return {std::move(settings)}; }
    static PresetEdition keepCurrentValue() { return {KeepCurrentValue{}}; }

    /// The current form.
    nlohmann::ordered_json toJSON() const;
    /// Throws CodingError::unknownDecodingType() for a type name it does not know, TagName::CodingError for a tag
    /// name without a colon, platform::DecodingError for a missing key, a wrong JSON type or an unknown case text.
    static PresetEdition fromJSON(const nlohmann::json& json, const platform::JSONDecoding::Path& path = {});

    bool operator==(const PresetEdition&) const = default;
};

std::string rawValue(PresetEdition::UseCustomActionSettings::Action action);
std::string rawValue(PresetEdition::CopyTagValueSettings::Formatter formatter);
std::string rawValue(PresetEdition::CopyTagValueSettings::Insertion insertion);
std::string rawValue(PresetEdition::UseCustomValueSettings::Insertion insertion);
std::optional<PresetEdition::UseCustomActionSettings::Action> PresetEditionActionFromRaw(std::string_view text);
std::optional<PresetEdition::CopyTagValueSettings::Formatter> PresetEditionFormatterFromRaw(std::string_view text);
std::optional<PresetEdition::CopyTagValueSettings::Insertion> PresetEditionCopyInsertionFromRaw(std::string_view text);
std::optional<PresetEdition::UseCustomValueSettings::Insertion>
PresetEditionValueInsertionFromRaw(std::string_view text);

/// For the dictionary decoding of older entry lists.
void from_json(const nlohmann::json& json, PresetEdition& edition);
