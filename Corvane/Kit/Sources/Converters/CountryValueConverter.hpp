#pragma once

#include "Corvane/Kit/Sources/Converters/TypedValueConverter.hpp"

/// Country tags: any ISO 3166-1 code reads ("fr", "FRA", "250"); a typed code is normalised to the two-letter code,
/// or the three-letter one for a field of three places (IPTC's); a field of no set form (XMP's) keeps a code text
/// that travels (pasted, imported, exported, written) as it stands ("COD" stays "COD"); the display text is the
/// country's localized description.
class CountryValueConverter : public TypedValueConverter<Country> {
public:
    explicit CountryValueConverter(bool threeLetters = false)
        : threeLetters_(threeLetters) {}

    std::optional<Country> typedValueFromNativeValue(const OptionalValue& value) const override;
    std::optional<Country> typedValueFromStringValue(const OptionalText& text) const override;
    OptionalText stringValueFromTypedValue(const std::optional<Country>& value) const override;
    OptionalText stringValueFromNativeValue(const OptionalValue& value) const override;
    OptionalText keptStringValueFromStringValue(const OptionalText& text) const override;
    OptionalValue objectValueFromStringValue(const OptionalText& text) const override;
    OptionalText formattedValueFromStringValue(const OptionalText& text) const override;

private:
    bool threeLetters_;
};
