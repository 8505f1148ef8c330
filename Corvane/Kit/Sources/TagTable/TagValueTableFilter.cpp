/*
 * Decides which tag rows a filter keeps, and turns the filter into JSON and back. A row is tested
 * for its name, its merged value, its edit state and the presence of a value, and the first failed
 * test rejects it. The name goes through a prepared closure, while the merged value runs its own
 * search. Encoding and decoding share the two name tables below, and the hash follows the
 * constraints' own text equality.
 */
#include "Corvane/Kit/Sources/TagTable/TagValueTableFilter.hpp"

#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"
#include "Corvane/Kit/Sources/Helpers/TextSearch.hpp"
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableRowValue.hpp"
#include "Corvane/Kit/Sources/Utilities/CaseCoding.hpp"

#include <nlohmann/json.hpp>

#include <array>

using nlohmann::json;
using platform::JSONDecoding;
using Filter = TagValueTableFilter;
using StringConstraint = Filter::StringConstraint;

namespace {

// The names stand in the order of the enumerators, because coding uses the enumerator's number as
// the index: edited is 1 and gives "edited". Reordering one side alone would change the meaning of
// stored filters.
constexpr std::array<const char*, 3> editionCases{"ignore", "edited", "unedited"};
constexpr std::array<const char*, 3> stateCases{"ignore", "with", "without"};

// None falls through both checks and passes, so an unset value constraint never rejects a row.
bool passes(const StringConstraint& constraint, const MultiValuedString& string) {
    if (const auto* contains = std::get_if<StringConstraint::Contains>(&constraint.value))
        return string.searches(contains->text);
    if (const auto* matches = std::get_if<StringConstraint::Matches>(&constraint.value))
        return string.matches(matches->text);
    return true;
}

/// A case without values, coded under its name at the case's position.
template <class Enum, std::size_t N> json encodeCase(Enum value, const std::array<const char*, N>& names) {
    return CaseCoding::object(names.at(static_cast<std::size_t>(value)));
}

/// The case named by a case object of those names.
template <class Enum, std::size_t N>
Enum decodeFilterCase(const json& value, const std::array<const char*, N>& names, const JSONDecoding::Path& path) {
    // The names are listed by hand, so the tables must hold exactly three; a further case needs a
    // change here too.
    const auto [name, payload] = CaseCoding::member(value, {names[0], names[1], names[2]}, path);
    for (std::size_t index = 0; index < N; ++index)
        if (name == names[index])
            return static_cast<Enum>(index);
    return static_cast<Enum>(0);
}

} // namespace

// The returned function owns its words or its expression by value, so it may outlive the
// constraint.
std::function<bool(const std::string&)> StringConstraint::textTest() const {
    if (const auto* contains = std::get_if<Contains>(&value))
        return [words = UnicodeText::splittingAtWhitespace(contains->text)](const std::string& text) {
            return searches(text, words);
        };
    if (const auto* matches = std::get_if<Matches>(&value)) {
        auto expression = RegularExpression::make(matches->text);
        // An expression that could not be made tests as false, so an invalid pattern rejects every
        // text.
        return [expression = std::move(expression)](const std::string& text) {
            return expression && expression->matches(text);
        };
    }
    return [](const std::string&) { return true; };
}

json StringConstraint::toJSON() const {
    if (const auto* contains = std::get_if<Contains>(&value))
        return CaseCoding::object("contains", {{"_0", contains->text}});
    if (const auto* matches = std::get_if<Matches>(&value))
        return CaseCoding::object("matches", {{"_0", matches->text}});
    return CaseCoding::object("none");
}

StringConstraint StringConstraint::fromJSON(const json& json, const JSONDecoding::Path& path) {
    const auto [name, payload] = CaseCoding::member(json, {"none", "contains", "matches"}, path);
    // None is settled first because only the other two cases carry a text under "_0": {"contains":
    // {"_0": "live"}} gives contains("live"), while {"none": {}} has nothing to read.
    if (name == "none")
        return none();
    auto text = JSONDecoding::string(JSONDecoding::member(*payload, "_0", JSONDecoding::appending(path, name)),
                                     CaseCoding::payloadPath(path, name, "_0"));
    return name == "contains" ? contains(std::move(text)) : matches(std::move(text));
}

const std::vector<Filter::ValueEditionConstraint>& Filter::allValueEditionConstraints() {
    static const std::vector<ValueEditionConstraint> cases{
        ValueEditionConstraint::ignore, ValueEditionConstraint::edited, ValueEditionConstraint::unedited};
    return cases;
}

const std::vector<Filter::ValueStateConstraint>& Filter::allValueStateConstraints() {
    static const std::vector<ValueStateConstraint> cases{ValueStateConstraint::ignore, ValueStateConstraint::with,
                                                         ValueStateConstraint::without};
    return cases;
}

bool Filter::isEmpty() const {
    return *this == Filter();
}

bool Filter::filter(const TagValueTableRowValue& rowValue) const {
    if (!nameConstraint.textTest()(rowValue.tagItem.displayName()))
        return false;
    if (!passes(valueConstraint, rowValue.string))
        return false;
    // Ignore matches neither of the two checks, so edited and unedited rows both go on to the
    // state test.
    if (valueEditionConstraint == ValueEditionConstraint::edited && !rowValue.isEdited)
        return false;
    if (valueEditionConstraint == ValueEditionConstraint::unedited && rowValue.isEdited)
        return false;
    const bool hasValue = !std::holds_alternative<MultiValuedString::None>(rowValue.string.value());
    if (valueStateConstraint == ValueStateConstraint::with && !hasValue)
        return false;
    // The with case is settled above, so only without can still reject here: a row with a value
    // fails it, a row lacking one passes, and ignore passes both.
    return valueStateConstraint != ValueStateConstraint::without || !hasValue;
}

nlohmann::ordered_json Filter::toJSON() const {
    // An ordered object keeps the members in the order of insertion; the plain json type would
    // sort them by key.
    nlohmann::ordered_json json;
    json["nameConstraint"] = nameConstraint.toJSON();
    json["valueConstraint"] = valueConstraint.toJSON();
    json["valueEditionConstraint"] = encodeCase(valueEditionConstraint, editionCases);
    json["valueStateConstraint"] = encodeCase(valueStateConstraint, stateCases);
    return json;
}

Filter Filter::fromJSON(const json& json) {
    const JSONDecoding::Path root;
    JSONDecoding::object(json, root);
    const auto path = [&](const char* key) { return JSONDecoding::appending(root, key); };
    Filter filter;
    filter.nameConstraint =
        StringConstraint::fromJSON(JSONDecoding::member(json, "nameConstraint", root), path("nameConstraint"));
    filter.valueConstraint =
        StringConstraint::fromJSON(JSONDecoding::member(json, "valueConstraint", root), path("valueConstraint"));
    filter.valueEditionConstraint = decodeFilterCase<ValueEditionConstraint>(
        JSONDecoding::member(json, "valueEditionConstraint", root), editionCases, path("valueEditionConstraint"));
    filter.valueStateConstraint = decodeFilterCase<ValueStateConstraint>(
        JSONDecoding::member(json, "valueStateConstraint", root), stateCases, path("valueStateConstraint"));
    return filter;
}

// Throws nlohmann's type_error when a constraint's text is not valid UTF-8.
std::string Filter::jsonData() const {
    return toJSON().dump();
}

Filter Filter::fromJSONData(const std::string& jsonData) {
    return fromJSON(JSONDecoding::parse(jsonData));
}

std::size_t std::hash<StringConstraint>::operator()(const StringConstraint& constraint) const noexcept {
    // Starting from the alternative's index gives contains and matches of one text different
    // seeds; none adds no text, so its hash is 0.
    std::size_t seed = constraint.value.index();
    const auto combine = [&](const std::string& text) {
        // Equal constraints must hash alike, and equality accepts canonically equivalent texts, so
        // the text goes through TagText::hash and not through a hash of its bytes.
        seed ^= TagText::hash(text) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    };
    if (const auto* contains = std::get_if<StringConstraint::Contains>(&constraint.value))
        combine(contains->text);
    if (const auto* matches = std::get_if<StringConstraint::Matches>(&constraint.value))
        combine(matches->text);
    return seed;
}
