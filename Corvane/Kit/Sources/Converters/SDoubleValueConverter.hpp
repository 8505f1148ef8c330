#pragma once

#include "Corvane/Kit/Sources/Converters/TypedValueConverter.hpp"

/// Signed floating-point tags: tool text "%.8f" with a point ("2,8" reads as 2.8 and writes "2.80000000").
class SDoubleValueConverter : public TypedValueConverter<double> {
public:
    /// The text without tabs and spaces, "," read as "."; none for no text, the empty text, or blanks inside it that
    /// do not group the digits of its whole part by thousands ("100 0" is two numbers).
    static OptionalText normalizedNumberText(const OptionalText& text);
    /// The normalised text read as strtod does in the C locale, wholly consumed and not starting with white space.
    static std::optional<double> readNumber(const OptionalText& text);

    std::optional<double> typedValueFromNativeValue(const OptionalValue& value) const override;
    std::optional<double> typedValueFromStringValue(const OptionalText& text) const override;
    OptionalText stringValueFromTypedValue(const std::optional<double>& value) const override;
    /// A number in decimal notation with a point ("0.3333333333", "2.8") as it is.
    OptionalText keptStringValueFromStringValue(const OptionalText& text) const override;
    OptionalValue objectValueFromStringValue(const OptionalText& text) const override;
    /// A text kept as it is (the tool's own digits); else the tool text of the value.
    OptionalText csvValueFromNativeValue(const OptionalValue& value) const override;
    OptionalText formattedValueFromStringValue(const OptionalText& text) const override;
    /// A JSON number, an integer for a text of one; none for a number JSON cannot hold (not finite).
    OptionalJSON jsonValueFromNativeValue(const OptionalValue& value) const override;

protected:
    /// Which numbers the converter takes.
    virtual bool accepts(double) const { return true; }

private:
    std::optional<double> accepted(std::optional<double> value) const;
};
