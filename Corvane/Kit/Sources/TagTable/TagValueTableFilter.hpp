#pragma once

#include "Platform/JSONDecoding.hpp"
#include "Tagwright/Kit/TagItems/TagText.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <variant>
#include <vector>

struct TagValueTableRowValue;

/// Narrows the tag inspector's rows to the tags whose display name or value holds some words or matches a regular
/// expression, whose value is (not) edited, or which have (no) value. The empty filter accepts every row. A plain
/// value, safe to test rows with from several threads at once.
///
/// JSON, as the application stores it: {"nameConstraint": C, "valueConstraint": C, "valueEditionConstraint": E,
/// "valueStateConstraint": S}, where C is {"none": {}}, {"contains": {"_0": text}} or {"matches": {"_0": text}}, E
/// is {"ignore"|"edited"|"unedited": {}} and S is {"ignore"|"with"|"without": {}}.
struct TagValueTableFilter {
    /// A condition on a text; canonically equivalent texts make equal conditions.
    struct StringConstraint {
        struct None {
            bool operator==(const None&) const = default;
        };
        /// Every word of the text occurs, in order; case, diacritic marks and width are ignored.
        struct Contains {
            std::string text;
            bool operator==(const Contains& other) const { return TagText::equal(text, other.text); }
        };
        /// The regular expression (ICU syntax, case-sensitive, time-limited) is found somewhere; an invalid one is
        /// never found.
        struct Matches {
            std::string text;
            bool operator==(const Matches& other) const { return TagText::equal(text, other.text); }
        };

        std::variant<None, Contains, Matches> value;

        static StringConstraint none() { return {None{}}; }
        static StringConstraint contains(std::string text) { return {Contains{std::move(text)}}; }
        static StringConstraint matches(std::string text) { return {Matches{std::move(text)}}; }

        bool operator==(const StringConstraint&) const = default;

        /// The test of one text, with the words split and the expression compiled once, for testing many texts:
        /// `none` passes every text.
        std::function<bool(const std::string&)> textTest() const;

        nlohmann::json toJSON() const;
        static StringConstraint fromJSON(const nlohmann::json& json, const platform::JSONDecoding::Path& path = {});
    };

    enum class ValueEditionConstraint { ignore, edited, unedited };
    enum class ValueStateConstraint { ignore, with, without };

    /// The cases in declaration order, as the filter sheet's segments show them.
    static const std::vector<ValueEditionConstraint>& allValueEditionConstraints();
    static const std::vector<ValueStateConstraint>& allValueStateConstraints();

    StringConstraint nameConstraint = StringConstraint::none();
    StringConstraint valueConstraint = StringConstraint::none();
    ValueEditionConstraint valueEditionConstraint = ValueEditionConstraint::ignore;
    ValueStateConstraint valueStateConstraint = ValueStateConstraint::ignore;

    bool isEmpty() const;
    /// Whether the row passes the name, value, edition and state constraints, tested in this order.
    bool filter(const TagValueTableRowValue& rowValue) const;

    bool operator==(const TagValueTableFilter&) const = default;

    nlohmann::ordered_json toJSON() const;
    /// All four members are required; throws platform::DecodingError.
    static TagValueTableFilter fromJSON(const nlohmann::json& json);
    /// The compact JSON text.
    std::string jsonData() const;
    /// Throws platform::DecodingError, also for text that is not JSON.
    static TagValueTableFilter fromJSONData(const std::string& jsonData);
};

template <> struct std::hash<TagValueTableFilter::StringConstraint> {
    std::size_t operator()(const TagValueTableFilter::StringConstraint& constraint) const noexcept;
};
