#pragma once

#include "Corvane/Kit/Sources/Converters/TypedValueConverter.hpp"

/// Country tags: any ISO 3166-1 code reads ("fr", "FRA", "250"); the tool text is the two-letter code, or the
/// three-letter one for a field of three places (IPTC's), the display text the country's localized description.
class CountryValueConverter : public TypedValueConverter<Country> {
public:
    explicit CountryValueConverter(bool threeLetters = false)
        : threeLetters_(threeLetters) {}

    std::optional<Country> typedValueFromNativeValue(const OptionalValue& value) const override;
    std::optional<Country> typedValueFromStringValue(const OptionalText& text) const override;
    OptionalText stringValueFromTypedValue(const std::optional<Country>& value) const override;
    OptionalValue objectValueFromStringValue(const OptionalText& text) const override;
    OptionalText formattedValueFromStringValue(const OptionalText& text) const override;

private:
    bool threeLetters_;
};
