#pragma once

#include "Corvane/Kit/Sources/Converters/TypedValueConverter.hpp"

/// Text tags: the tool text is the text itself, the empty text included.
class StringValueConverter : public TypedValueConverter<std::string> {
public:
    /// Numbers print as number objects do ("12", "2.5", booleans "1" and "0"), a list of texts joins with ", ",
    /// anything else gives its description.
    std::optional<std::string> typedValueFromNativeValue(const OptionalValue& value) const override;
    std::optional<std::string> typedValueFromStringValue(const OptionalText& text) const override { return text; }
    OptionalText stringValueFromTypedValue(const std::optional<std::string>& value) const override { return value; }
    OptionalValue objectValueFromStringValue(const OptionalText& text) const override;
    OptionalText formattedValueFromStringValue(const OptionalText& text) const override { return text; }
};
