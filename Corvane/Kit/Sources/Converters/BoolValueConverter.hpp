#pragma once

#include "Corvane/Kit/Sources/Converters/TypedValueConverter.hpp"

#include <set>
#include <string>

/// Boolean tags: "True", "true", "1", "Yes", "yes", "Y", "y" and their false words read (case counts); the tool text
/// is "true" or "false".
class BoolValueConverter : public TypedValueConverter<bool> {
public:
    static const std::set<std::string>& trueStringValues();
    static const std::set<std::string>& falseStringValues();

    /// 0 gives false, 1 true, anything else none.
    static std::optional<bool> typedValueFromIntegerValue(const std::optional<int64_t>& value);
    /// 0 and -0 give false, 1 true, anything else none.
    static std::optional<bool> typedValueFromDoubleValue(const std::optional<double>& value);

    std::optional<bool> typedValueFromNativeValue(const OptionalValue& value) const override;
    std::optional<bool> typedValueFromStringValue(const OptionalText& text) const override;
    OptionalText stringValueFromTypedValue(const std::optional<bool>& value) const override;
    OptionalValue objectValueFromStringValue(const OptionalText& text) const override;
    OptionalText formattedValueFromStringValue(const OptionalText& text) const override;
    OptionalJSON jsonValueFromNativeValue(const OptionalValue& value) const override;
};
