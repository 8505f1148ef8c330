/*
 * Reads country codes from text or native values and writes them as codes, or as a localized name
 * for display. Native texts take the keeping path, which can return a code unchanged, while the
 * object value goes through the typed country and so comes out in the converter's own code length.
 */
#include "Corvane/Kit/Sources/Converters/CountryValueConverter.hpp"

std::optional<Country> CountryValueConverter::typedValueFromStringValue(const OptionalText& text) const {
    return text ? Country::from(*text) : std::nullopt;
}

std::optional<Country> CountryValueConverter::typedValueFromNativeValue(const OptionalValue& value) const {
    if (!value)
        return std::nullopt;
    // A held Country is taken directly, since its description has the form "Country(...)" and is
    // no bare code.
    if (const auto* country = value->get<Country>())
        return *country;
    if (const auto* s = value->get<std::string>())
        return typedValueFromStringValue(*s);
    // A number is read through its digits: 250 becomes the text "250", a numeric code.
    return typedValueFromStringValue(value->description());
}

OptionalText CountryValueConverter::stringValueFromTypedValue(const std::optional<Country>& value) const {
    if (!value)
        return std::nullopt;
    return threeLetters_ ? value->alpha3() : value->alpha2();
}

OptionalText CountryValueConverter::stringValueFromNativeValue(const OptionalValue& value) const {
    if (const auto* text = value ? value->get<std::string>() : nullptr)
        return keptStringValueFromStringValue(*text);
    return TypedValueConverter::stringValueFromNativeValue(value);
}

OptionalText CountryValueConverter::keptStringValueFromStringValue(const OptionalText& text) const {
    // A text is kept only if it reads as a country; other texts, and those of a three-letter
    // converter, go through the normal rewrite.
    if (!threeLetters_ && typedValueFromStringValue(text))
        return text;
    return stringValueFromStringValue(text);
}

OptionalValue CountryValueConverter::objectValueFromStringValue(const OptionalText& text) const {
    const auto code = stringValueFromTypedValue(typedValueFromStringValue(text));
    return code ? OptionalValue(NativeValue(*code)) : std::nullopt;
}

OptionalText CountryValueConverter::formattedValueFromStringValue(const OptionalText& text) const {
    const auto country = typedValueFromStringValue(text);
    return country ? OptionalText(country->localizedDescription()) : std::nullopt;
}
