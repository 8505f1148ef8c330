/*
 * Converts between text, native values and 64-bit integers, signed or unsigned. Plain digits are
 * parsed as integers, while other number texts go through a double and must be whole. Decimals
 * with a fractional part have no typed value when read from text, so the text, CSV, formatted and
 * JSON writers look for them with convertedDecimal before they turn to the integer path.
 */
#include "Corvane/Kit/Sources/Converters/IntegerValueConverter.hpp"

#include "Corvane/Kit/Sources/Converters/SDoubleValueConverter.hpp"
#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Platform/ASCIIText.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace {

// The integer below a floating-point number, when it lies in the type's range.
template <class Int> std::optional<Int> truncated(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2.
    const double whole = std::trunc(value);
    constexpr double upper = std::is_signed_v<Int> ? 9223372036854775808.0 : 18446744073709551616.0;
    constexpr double lower = std::is_signed_v<Int> ? -9223372036854775808.0 : 0.0;
    // The upper bounds are 2^63 and 2^64, one past the largest integer, since a double cannot hold
    // those maxima exactly; hence >= above but < below. Casting a value outside the range would be
    // undefined.
    if (whole >= upper || whole < lower)
        return std::nullopt;
    return static_cast<Int>(whole);
}

bool isDigits(const std::string& text) {
    // A sign alone or an empty text does not count as digits, so exactly can rely on a first
    // character.
    const size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    return text.size() > start &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), platform::ASCIIText::isDigit);
}

template <class Int> std::optional<Int> exactly(const std::string& digits) {
    if constexpr (std::is_signed_v<Int>) {
        return NumberText::parseInt64(digits);
    } else {
        // For an unsigned type "-0" still reads as 0, while "-5" gives none.
        if (digits[0] == '-') {
            const auto negative = NumberText::parseInt64(digits);
            return negative == 0 ? std::optional<Int>(0) : std::nullopt;
        }
        return NumberText::parseUInt64(digits);
    }
}

// A decimal that no integer converter reads (a converted value, "2.77908387134151"), as a number.
std::optional<double> convertedDecimal(const OptionalText& text) {
    if (!text || !NumberText::isDecimal(*text))
        return std::nullopt;
    const auto number = NumberText::parseDouble(*text);
    // Whole decimals are left out on purpose: "12.0" gives none here and is then read as the
    // integer 12.
    if (!number || !std::isfinite(*number) || std::floor(*number) == *number)
        return std::nullopt;
    return number;
}

const std::string* heldText(const OptionalValue& value) {
    // The pointer refers into the given value and must not outlive it; it is null for no value or
    // another kind.
    return value ? value->get<std::string>() : nullptr;
}

} // namespace

template <class Int>
std::optional<Int> IntegerValueConverter<Int>::typedValueFromStringValue(const OptionalText& text) const {
    const auto normalized = SDoubleValueConverter::normalizedNumberText(text);
    if (!normalized)
        return std::nullopt;
    // Digits skip the double, which would turn 9007199254740993 (2^53 + 1) into 9007199254740992.
    // Digits that do not fit the type are not tried again as a double.
    if (isDigits(*normalized))
        return exactly<Int>(*normalized);
    const auto number = NumberText::parseDouble(*normalized);
    // NaN is unequal to itself and stops here; infinity passes this test and is refused by
    // truncated.
    if (!number || std::floor(*number) != *number)
        return std::nullopt;
    return truncated<Int>(*number);
}

template <class Int>
std::optional<Int> IntegerValueConverter<Int>::typedValueFromNativeValue(const OptionalValue& value) const {
    if (!value)
        return std::nullopt;
    // A native double loses its fraction, unlike a text: the number 12.5 gives 12, the text "12.5"
    // none.
    if (const auto* d = value->get<double>())
        return truncated<Int>(*d);
    if (const auto* b = value->get<bool>())
        return static_cast<Int>(*b ? 1 : 0);
    if (const auto* i = value->get<int64_t>()) {
        // The cast would wrap a negative number: -1 would become 18446744073709551615.
        if (*i < 0 && !std::is_signed_v<Int>)
            return std::nullopt;
        return static_cast<Int>(*i);
    }
    if (const auto* u = value->get<uint64_t>()) {
        // Matters for the signed type, which ends at 9223372036854775807; for the unsigned one the
        // test is never true.
        if (*u > static_cast<uint64_t>(std::numeric_limits<Int>::max()))
            return std::nullopt;
        return static_cast<Int>(*u);
    }
    if (const auto* s = value->get<std::string>())
        return typedValueFromStringValue(*s);
    return typedValueFromStringValue(value->description());
}

template <class Int>
OptionalText IntegerValueConverter<Int>::stringValueFromTypedValue(const std::optional<Int>& value) const {
    return value ? OptionalText(std::to_string(*value)) : std::nullopt;
}

template <class Int>
OptionalText IntegerValueConverter<Int>::keptStringValueFromStringValue(const OptionalText& text) const {
    // `this->` is needed because the method comes from a base class that depends on Int, where
    // plain name lookup does not search.
    return convertedDecimal(text) ? text : this->stringValueFromStringValue(text);
}

template <class Int>
OptionalText IntegerValueConverter<Int>::csvValueFromNativeValue(const OptionalValue& value) const {
    if (const auto* text = heldText(value); text && convertedDecimal(*text))
        return *text;
    return this->stringValueFromNativeValue(value);
}

template <class Int>
OptionalValue IntegerValueConverter<Int>::objectValueFromStringValue(const OptionalText& text) const {
    // Decimals are not kept here: "2.5" gives none, though the formatted text still shows it.
    const auto value = typedValueFromStringValue(text);
    return value ? OptionalValue(NativeValue(*value)) : std::nullopt;
}

template <class Int>
OptionalText IntegerValueConverter<Int>::formattedValueFromStringValue(const OptionalText& text) const {
    if (!text || convertedDecimal(text))
        return text;
    return stringValueFromTypedValue(typedValueFromNativeValue(NativeValue(*text)));
}

template <class Int>
OptionalJSON IntegerValueConverter<Int>::jsonValueFromNativeValue(const OptionalValue& value) const {
    if (const auto* text = heldText(value))
        if (const auto decimal = convertedDecimal(*text))
            return nlohmann::json(*decimal);
    const auto number = typedValueFromNativeValue(value);
    return number ? OptionalJSON(nlohmann::json(*number)) : std::nullopt;
}

// The method bodies are in this source file, so these two instantiations supply the code that the
// header's extern declarations promise. Another Int type needs its own pair.
template class IntegerValueConverter<int64_t>;
template class IntegerValueConverter<uint64_t>;
