/*
 * Reads floating-point numbers from text or native values and writes them with eight decimals.
 * Text first passes through normalizedNumberText, which refuses blanks that do not group thousands
 * and turns commas into points, and is then parsed. Typed reads end in accepted(), so a subclass
 * narrows the range by overriding accepts(). CSV cells that are already decimal texts keep their
 * digits, and JSON tries a whole-number text as an integer before it falls back to a double.
 */
#include "Corvane/Kit/Sources/Converters/SDoubleValueConverter.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Platform/ASCIIText.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

bool isSpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

/// Whether the blanks inside the text only group the digits of its whole part by thousands ("12 345 678,5"): blanks
/// between other runs of digits ("100 0", "8 8 8") join several numbers.
bool blanksGroupThousands(std::string_view text) {
    // Blanks at either end are trimmed first, so " 5 " passes.
    size_t start = 0;
    size_t end = text.size();
    while (start < end && isSpaceOrTab(text[start]))
        ++start;
    while (end > start && isSpaceOrTab(text[end - 1]))
        --end;
    text = text.substr(start, end - start);
    if (std::none_of(text.begin(), text.end(), isSpaceOrTab))
        return true;
    size_t index = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    size_t group = 0;
    bool first = true;
    for (; index < text.size(); ++index) {
        const char c = text[index];
        if (platform::ASCIIText::isDigit(c)) {
            ++group;
            continue;
        }
        if (!isSpaceOrTab(c))
            break;
        // The first group holds one to three digits, later ones exactly three. "12 345 678,5" has
        // groups of 2, 3 and 3; a second blank in a row finds a group of 0 and fails.
        if (group == 0 || (first ? group > 3 : group != 3))
            return false;
        first = false;
        group = 0;
    }
    // The loop checks a group when a blank follows it, so the last one is checked here: "100 0"
    // ends with a group of 1 and fails.
    if (first ? group == 0 : group != 3)
        return false;
    // Blanks past the whole part are refused, as in "1 234,5 6".
    return std::none_of(text.begin() + static_cast<std::ptrdiff_t>(index), text.end(), isSpaceOrTab);
}

} // namespace

OptionalText SDoubleValueConverter::normalizedNumberText(const OptionalText& text) {
    if (!text || text->empty() || !blanksGroupThousands(*text))
        return std::nullopt;
    std::string result;
    // A comma is the decimal sign here, not a separator of thousands: "1,234" becomes "1.234".
    for (const char c : *text)
        if (!isSpaceOrTab(c))
            result += c == ',' ? '.' : c;
    return result;
}

std::optional<double> SDoubleValueConverter::readNumber(const OptionalText& text) {
    const auto normalized = normalizedNumberText(text);
    return normalized ? NumberText::parseDouble(*normalized) : std::nullopt;
}

std::optional<double> SDoubleValueConverter::accepted(std::optional<double> value) const {
    return value && accepts(*value) ? value : std::nullopt;
}

std::optional<double> SDoubleValueConverter::typedValueFromStringValue(const OptionalText& text) const {
    return accepted(readNumber(text));
}

std::optional<double> SDoubleValueConverter::typedValueFromNativeValue(const OptionalValue& value) const {
    if (!value)
        return std::nullopt;
    if (const auto* d = value->get<double>())
        return accepted(*d);
    if (const auto* b = value->get<bool>())
        return accepted(*b ? 1.0 : 0.0);
    if (const auto* i = value->get<int64_t>())
        return accepted(static_cast<double>(*i));
    if (const auto* u = value->get<uint64_t>())
        return accepted(static_cast<double>(*u));
    if (const auto* s = value->get<std::string>())
        return typedValueFromStringValue(*s);
    // Other kinds, such as lists, give a number if their description reads as one.
    return typedValueFromStringValue(value->description());
}

OptionalText SDoubleValueConverter::stringValueFromTypedValue(const std::optional<double>& value) const {
    return value ? OptionalText(NumberText::fixed(*value, 8)) : std::nullopt;
}

OptionalText SDoubleValueConverter::keptStringValueFromStringValue(const OptionalText& text) const {
    // The typed read is needed beside the notation check because it applies accepts(): an unsigned
    // converter must not keep "-1.5".
    if (text && NumberText::isDecimal(*text) && typedValueFromStringValue(text))
        return text;
    return stringValueFromStringValue(text);
}

OptionalText SDoubleValueConverter::csvValueFromNativeValue(const OptionalValue& value) const {
    if (const auto* text = value ? value->get<std::string>() : nullptr)
        return keptStringValueFromStringValue(*text);
    return stringValueFromNativeValue(value);
}

OptionalValue SDoubleValueConverter::objectValueFromStringValue(const OptionalText& text) const {
    const auto value = typedValueFromStringValue(text);
    return value ? OptionalValue(NativeValue(*value)) : std::nullopt;
}

OptionalText SDoubleValueConverter::formattedValueFromStringValue(const OptionalText& text) const {
    return stringValueFromTypedValue(typedValueFromStringValue(text));
}

OptionalJSON SDoubleValueConverter::jsonValueFromNativeValue(const OptionalValue& value) const {
    // A whole number written without a point stays so.
    if (const auto* text = value ? value->get<std::string>() : nullptr)
        if (const auto whole = NumberText::parseInt64(*text))
            return nlohmann::json(*whole);
    const auto number = typedValueFromNativeValue(value);
    // nlohmann::json writes an infinity or NaN as null, so those give none instead.
    return number && std::isfinite(*number) ? OptionalJSON(nlohmann::json(*number)) : std::nullopt;
}
