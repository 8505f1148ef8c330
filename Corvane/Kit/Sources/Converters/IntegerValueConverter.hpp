#pragma once

#include "Corvane/Kit/Sources/Converters/TypedValueConverter.hpp"

#include <cstdint>

/// The integer converters over a 64-bit type: digits are read exactly (no loss above 2^53), other number texts
/// ("12.0", "1.2e1", "1 234", "+12") through a floating-point number and only when whole and in range.
template <class Int> class IntegerValueConverter : public TypedValueConverter<Int> {
public:
    std::optional<Int> typedValueFromNativeValue(const OptionalValue& value) const override;
    std::optional<Int> typedValueFromStringValue(const OptionalText& text) const override;
    OptionalText stringValueFromTypedValue(const std::optional<Int>& value) const override;
    OptionalValue objectValueFromStringValue(const OptionalText& text) const override;
    OptionalText formattedValueFromStringValue(const OptionalText& text) const override;
    OptionalJSON jsonValueFromNativeValue(const OptionalValue& value) const override;
};

extern template class IntegerValueConverter<int64_t>;
extern template class IntegerValueConverter<uint64_t>;
