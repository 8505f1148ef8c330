#pragma once

#include "Corvane/Kit/Sources/Converters/TypedValueConverter.hpp"

#include <cstdint>

/// The integer converters over a 64-bit type: digits are read exactly (no loss above 2^53), other number texts
/// ("12.0", "1.2e1", "1 234", "+12") through a floating-point number and only when whole and in range. A tag stored
/// as an integer can hold a value the tool converts into a decimal (Olympus MaxAperture 2.77908387134151): a decimal
/// that is no whole number is kept as it stands where a text is carried, and left to the tool to take or refuse.
template <class Int> class IntegerValueConverter : public TypedValueConverter<Int> {
public:
    std::optional<Int> typedValueFromNativeValue(const OptionalValue& value) const override;
    std::optional<Int> typedValueFromStringValue(const OptionalText& text) const override;
    OptionalText stringValueFromTypedValue(const std::optional<Int>& value) const override;
    OptionalText keptStringValueFromStringValue(const OptionalText& text) const override;
    OptionalText csvValueFromNativeValue(const OptionalValue& value) const override;
    OptionalValue objectValueFromStringValue(const OptionalText& text) const override;
    OptionalText formattedValueFromStringValue(const OptionalText& text) const override;
    OptionalJSON jsonValueFromNativeValue(const OptionalValue& value) const override;
};

extern template class IntegerValueConverter<int64_t>;
extern template class IntegerValueConverter<uint64_t>;
