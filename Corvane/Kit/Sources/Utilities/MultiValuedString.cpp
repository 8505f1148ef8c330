/*
 * Builds a value that is none, single or multiple, and searches its texts. `fromValues` picks the
 * form from a set, and both text tests go through `anyText`, which treats the three forms alike.
 */
#include "Corvane/Kit/Sources/Utilities/MultiValuedString.hpp"

#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"
#include "Corvane/Kit/Sources/Helpers/TextSearch.hpp"
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"

#include <algorithm>
#include <functional>

namespace {

// One passing text is enough; the none form has no text, so it fails even a test that accepts an
// empty string.
bool anyText(const MultiValuedString::Value& value, const std::function<bool(const std::string&)>& test) {
    if (const auto* single = std::get_if<MultiValuedString::Single>(&value))
        return test(single->value);
    if (const auto* multiple = std::get_if<MultiValuedString::Multiple>(&value))
        return std::any_of(multiple->values.begin(), multiple->values.end(), test);
    return false;
}

} // namespace

// Sorting makes the stored order independent of the order given; duplicates stay.
MultiValuedString MultiValuedString::multiple(std::vector<std::string> values) {
    std::sort(values.begin(), values.end());
    return MultiValuedString(Multiple{std::move(values)});
}

MultiValuedString MultiValuedString::fromValues(const std::set<std::string>& values) {
    // An empty set and a set of just "" both become none, while {"", "a"} has two members and
    // becomes multiple.
    if (values.empty() || (values.size() == 1 && values.begin()->empty()))
        return none();
    if (values.size() == 1)
        return single(*values.begin());
    return multiple({values.begin(), values.end()});
}

// No value for multiple, as there is no one text to paste; none gives an empty string, which is a
// value.
std::optional<std::string> MultiValuedString::pastableValue() const {
    if (const auto* s = std::get_if<Single>(&value_))
        return s->value;
    if (std::holds_alternative<Multiple>(value_))
        return std::nullopt;
    return std::string();
}

bool MultiValuedString::searches(const std::string& string) const {
    const auto parts = UnicodeText::splittingAtWhitespace(string);
    // The parts are tested against one text at a time, never spread over two values. The `::` is
    // needed because the member's name hides the free function.
    return anyText(value_, [&](const std::string& text) { return ::searches(text, parts); });
}

bool MultiValuedString::matches(const std::string& pattern) const {
    const auto expression = RegularExpression::make(pattern);
    // When `make` yields no expression for the pattern, the result is false.
    return expression && anyText(value_, [&](const std::string& text) { return expression->matches(text); });
}
