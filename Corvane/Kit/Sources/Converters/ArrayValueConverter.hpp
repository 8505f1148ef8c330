#pragma once

#include "Corvane/Kit/Sources/Converters/ValueConverter.hpp"

#include <functional>
#include <memory>
#include <string>

/// Tags whose tool text holds several elements joined by a separator ("," for lists, " " for numeric tags of several
/// values): each element goes through the element converter; elements it cannot convert are dropped, but for a
/// text given for numbers of several values, where a number the tool gave is kept as it is (the tool's own
/// conversion of a stored value: "0.0001220703125" for an integer) and a text with another element is refused. A
/// list's text escapes its elements as `ListText` says, so an element keeps its commas and blanks.
class ArrayValueConverter : public ValueConverter {
public:
    ArrayValueConverter(std::shared_ptr<const ValueConverter> valueConverter, std::string separator)
        : valueConverter_(std::move(valueConverter))
        , separator_(std::move(separator)) {}

    const ValueConverter& valueConverter() const { return *valueConverter_; }
    const std::string& separator() const { return separator_; }

    OptionalValue nativeValueFromStringValue(const OptionalText& text) const override;
    OptionalValue objectValueFromStringValue(const OptionalText& text) const override;
    /// A list's elements joined, each typed one as its converter writes it, each text as that converter keeps it.
    OptionalText stringValueFromNativeValue(const OptionalValue& value) const override;
    OptionalText stringValueFromStringValue(const OptionalText& text) const override;
    /// The text as it is where each element is kept as it is; else each element as the element converter keeps
    /// it, those it cannot convert dropped from a list, and none when no element is left or a number of several
    /// values has one that is no number.
    OptionalText keptStringValueFromStringValue(const OptionalText& text) const override;
    /// The text unchanged.
    OptionalText formattedValueFromStringValue(const OptionalText& text) const override { return text; }
    OptionalText csvValueFromNativeValue(const OptionalValue& value) const override;
    OptionalJSON jsonValueFromNativeValue(const OptionalValue& value) const override;
    OptionalValue coreImageValueFromStringValue(const OptionalText& text) const override;
    /// A list's elements as a JSON array, each as its converter gives it to the tool (none when no element has a
    /// value); for another separator, one text with the normalised elements joined by it.
    OptionalJSON exifToolValueFromStringValue(const OptionalText& text) const override;
    /// A list with each element's original value, joined; a text is a list's one element, or the whole value for
    /// another separator.
    OptionalText originalValueFromNativeValue(const OptionalValue& value) const override;

private:
    /// Whether the elements are a list's, joined by ",".
    bool isList() const;
    std::vector<std::string> pieces(const std::string& text) const;
    /// An element as the element converter keeps it; of numbers of several values, a number in the tool's decimal
    /// notation that the element type does not hold stays as it is.
    OptionalText keptElement(const std::string& piece) const;
    /// The texts of the elements that have one, joined by the separator.
    std::string joined(const NativeValueList& elements,
                       const std::function<OptionalText(const NativeValue&)>& elementText) const;
    std::string joined(const std::vector<std::string>& texts) const;

    std::shared_ptr<const ValueConverter> valueConverter_;
    std::string separator_;
};
