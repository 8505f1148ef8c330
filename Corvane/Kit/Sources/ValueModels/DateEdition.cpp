/*
 * Turns a date edition into its text form and back, and applies it to a date. The kind of edition
 * is the alternative held by one variant; the methods branch on it and leave the arithmetic and
 * the parsing of components to DateValues. The coded JSON form is the text form itself, so
 * encoding and decoding go through description() and fromDescription(), and a change to either
 * must keep the other able to read it.
 */
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"

#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <nlohmann/json.hpp>

namespace {

struct Names {
    const char* keyword;
    const char* localizationKey;
};

// Goes by the position in the variant, so the cases must follow the order of the alternatives in
// DateEdition::Value; reordering those would silently swap keywords. The keywords must also match
// those fromDescription() compares with.
Names names(const DateEdition::Value& value) {
    switch (value.index()) {
    case 0:
        return {"SELECT", "DateEditionSelect"};
    case 1:
        return {"UPDATE", "DateEditionUpdate"};
    case 2:
        return {"SHIFT", "DateEditionShift"};
    case 3:
        return {"RESTORE", "DateEditionRestore"};
    default:
        return {"REMOVE", "DateEditionRemove"};
    }
}

} // namespace

// Picks the member by whether the alternative has one called values, so a new alternative with
// components needs no change here. The pointer leads into this edition and ends with it.
const DateValues* DateEdition::values() const {
    return std::visit(
        [](const auto& edition) -> const DateValues* {
            if constexpr (requires { edition.values; })
                return &edition.values;
            else
                return nullptr;
        },
        value_);
}

std::optional<DateEdition> DateEdition::fromDescription(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    // Captures the keyword and all that stands between the outer parentheses: "shift(hh: -1)"
    // gives "shift" and "hh: -1".
    static const auto& shape = RegularExpression::constant(R"(^(\w+)\((.*)\)$)");
    const auto captures = shape.firstMatchCaptures(*text);
    if (!captures || captures->size() != 2)
        return std::nullopt;
    const std::string name = uppercased((*captures)[0]);
    // Restore and remove are settled before the components are parsed, so whatever stands in their
    // parentheses is ignored.
    if (name == "RESTORE")
        return restore();
    if (name == "REMOVE")
        return remove();
    if (name != "SELECT" && name != "UPDATE" && name != "SHIFT")
        return std::nullopt;
    const auto values = DateValues::parse((*captures)[1]);
    if (!values)
        return std::nullopt;
    if (name == "SELECT")
        return select(*values);
    return name == "UPDATE" ? update(*values) : shift(*values);
}

std::string DateEdition::description() const {
    const auto* components = values();
    return std::string(names(value_).keyword) + "(" + (components ? components->description() : "") + ")";
}

std::string DateEdition::localizedDescription() const {
    const auto* components = values();
    const std::string name = TL(names(value_).localizationKey);
    return components ? name + "(" + components->description() + ")" : name;
}

// An empty result can mean a removal, an empty select or a change that could not be made; a caller
// that must tell them apart looks at value().
std::optional<platform::Date> DateEdition::apply(const std::optional<platform::Date>& date) const {
    if (const auto* s = std::get_if<Select>(&value_))
        return s->values.isEmpty() ? std::nullopt : s->values.date();
    if (const auto* u = std::get_if<Update>(&value_))
        return u->values.updateDate(date);
    if (const auto* s = std::get_if<Shift>(&value_))
        return s->values.shiftDate(date);
    if (std::holds_alternative<Restore>(value_))
        return date;
    return std::nullopt;
}

nlohmann::json DateEdition::encoded() const {
    return description();
}

DateEdition DateEdition::decoded(const nlohmann::json& json) {
    if (!json.is_string())
        throw std::runtime_error("Type mismatch: a date edition is coded as a text");
    auto edition = fromDescription(json.get<std::string>());
    // DecodingError derives from std::runtime_error, so a handler for it has to come before one
    // for the base class.
    if (!edition)
        throw DecodingError();
    return *edition;
}

// The kind is compared first, because a select and an update with the same components are
// different editions. After that both sides have components or neither has, so checking x alone is
// enough before both are dereferenced.
bool operator==(const DateEdition& a, const DateEdition& b) {
    if (a.value_.index() != b.value_.index())
        return false;
    const auto *x = a.values(), *y = b.values();
    return !x || *x == *y;
}
