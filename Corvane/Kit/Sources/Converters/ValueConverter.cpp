/*
 * Chooses between a text as given and the form the converter would write, for pasted, imported and
 * file values. The decisions rest on the virtual keepsTextAsRead, keptStringValueFromStringValue
 * and stringValueFromNativeValue, so overriding those changes the results here.
 */
#include "Corvane/Kit/Sources/Converters/ValueConverter.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"

#include <cmath>

namespace {

/// The significant digits with which the tool prints a number.
constexpr int toolDigits = 15;

} // namespace

OptionalText ValueConverter::pastedStringValue(const std::string& text) const {
    return keepsTextAsRead(text) ? OptionalText(text) : keptStringValueFromStringValue(text);
}

OptionalText ValueConverter::importedStringValue(const std::string& text) const {
    if (auto kept = keptStringValueFromStringValue(text); kept == text || keepsTextAsRead(text))
        return text;
    return stringValueFromNativeValue(NativeValue(text));
}

OptionalText ValueConverter::originalValueFromNativeValue(const OptionalValue& value) const {
    if (!value)
        return std::nullopt;
    if (const auto* text = value->get<std::string>())
        return *text;
    if (const auto* number = value->get<int64_t>())
        return std::to_string(*number);
    if (const auto* number = value->get<uint64_t>())
        return std::to_string(*number);
    // An infinity or NaN skips this branch and is left to the converter.
    if (const auto* number = value->get<double>(); number && std::isfinite(*number))
        return NumberText::significant(*number, toolDigits);
    auto written = stringValueFromNativeValue(value);
    const auto* list = value->get<NativeValueList>();
    // The converter's own text wins; joining is the fallback for a list it cannot write.
    if (written || !list)
        return written;
    // Several numbers in a tag of one value, as the tool prints them.
    std::string joined;
    for (size_t index = 0; index < list->size(); ++index) {
        // Elements recurse, so the integers 8, 8, 8 give "8 8 8". One element without a text voids
        // the whole list.
        const auto text = originalValueFromNativeValue((*list)[index]);
        if (!text)
            return std::nullopt;
        joined += (index ? " " : "") + *text;
    }
    return joined;
}
