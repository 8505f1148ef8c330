/*
 * Derives the other forms of a value from the three typed operations, with the optional Raw as the
 * meeting point: input is read into it and output is written from it. A failed read travels on as
 * an empty optional, so stringValueFromTypedValue must accept one. The object and display forms
 * stay abstract for the concrete converter.
 */
#pragma once

#include "Corvane/Kit/Sources/Converters/ValueConverter.hpp"

#include <nlohmann/json.hpp>

/// A converter that works in one type, `Raw`: three typed operations, from which the other forms follow unless a
/// converter writes them itself.
template <class Raw> class TypedValueConverter : public ValueConverter {
public:
    using RawType = Raw;

    virtual std::optional<Raw> typedValueFromNativeValue(const OptionalValue& value) const = 0;
    virtual std::optional<Raw> typedValueFromStringValue(const OptionalText& text) const = 0;
    virtual OptionalText stringValueFromTypedValue(const std::optional<Raw>& value) const = 0;

    OptionalValue nativeValueFromStringValue(const OptionalText& text) const override {
        const auto typed = typedValueFromStringValue(text);
        return typed ? OptionalValue(NativeValue(*typed)) : std::nullopt;
    }
    OptionalText stringValueFromNativeValue(const OptionalValue& value) const override {
        return stringValueFromTypedValue(typedValueFromNativeValue(value));
    }
    OptionalText stringValueFromStringValue(const OptionalText& text) const override {
        // The round trip through Raw is what normalises: a floating converter reads "2,8" as 2.8
        // and writes "2.80000000".
        return stringValueFromTypedValue(typedValueFromStringValue(text));
    }
    OptionalText csvValueFromNativeValue(const OptionalValue& value) const override {
        return stringValueFromNativeValue(value);
    }
    OptionalJSON jsonValueFromNativeValue(const OptionalValue& value) const override {
        const auto text = stringValueFromNativeValue(value);
        return text ? OptionalJSON(nlohmann::json(*text)) : std::nullopt;
    }
    OptionalValue coreImageValueFromStringValue(const OptionalText& text) const override {
        return nativeValueFromStringValue(text);
    }
    OptionalJSON exifToolValueFromStringValue(const OptionalText& text) const override {
        // The text is wrapped as a native value so that an overridden jsonValueFromNativeValue
        // picks the JSON type: a floating converter gives the number 3 for "3", not a string.
        return text ? jsonValueFromNativeValue(NativeValue(*text)) : std::nullopt;
    }
};
