/*
 * Answers each conversion with an empty optional, whatever the input. The typed operations alone
 * would make the derived forms empty, but originalValueFromNativeValue needs its own override,
 * because the base version would return a text or number as read.
 */
#pragma once

#include "Corvane/Kit/Sources/Converters/TypedValueConverter.hpp"

/// Tags whose values are not converted: every operation gives none.
class NoneValueConverter : public TypedValueConverter<std::string> {
public:
    std::optional<std::string> typedValueFromNativeValue(const OptionalValue&) const override { return {}; }
    std::optional<std::string> typedValueFromStringValue(const OptionalText&) const override { return {}; }
    OptionalText stringValueFromTypedValue(const std::optional<std::string>&) const override { return {}; }
    OptionalValue objectValueFromStringValue(const OptionalText&) const override { return {}; }
    OptionalText formattedValueFromStringValue(const OptionalText&) const override { return {}; }
    OptionalText originalValueFromNativeValue(const OptionalValue&) const override { return {}; }
};
