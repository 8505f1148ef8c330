#include "Corvane/Kit/Sources/Converters/SDoubleValueConverter.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"

#include <algorithm>
#include <cmath>

OptionalText SDoubleValueConverter::normalizedNumberText(const OptionalText& text) {
    if (!text || text->empty())
        return std::nullopt;
    std::string result;
    for (const char c : *text)
        if (c != '\t' && c != ' ')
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
    return typedValueFromStringValue(value->description());
}

OptionalText SDoubleValueConverter::stringValueFromTypedValue(const std::optional<double>& value) const {
    return value ? OptionalText(NumberText::fixed(*value, 8)) : std::nullopt;
}

OptionalText SDoubleValueConverter::keptStringValueFromStringValue(const OptionalText& text) const {
    if (text && NumberText::isDecimal(*text) && typedValueFromStringValue(text))
        return text;
    return stringValueFromStringValue(text);
}

OptionalValue SDoubleValueConverter::objectValueFromStringValue(const OptionalText& text) const {
    const auto value = typedValueFromStringValue(text);
    return value ? OptionalValue(NativeValue(*value)) : std::nullopt;
}

OptionalText SDoubleValueConverter::formattedValueFromStringValue(const OptionalText& text) const {
    return stringValueFromTypedValue(typedValueFromStringValue(text));
}

OptionalJSON SDoubleValueConverter::jsonValueFromNativeValue(const OptionalValue& value) const {
    const auto number = typedValueFromNativeValue(value);
    return number && std::isfinite(*number) ? OptionalJSON(nlohmann::json(*number)) : std::nullopt;
}
