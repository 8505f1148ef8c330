/*
 * Turns native values into plain text for text tags. Booleans, doubles and lists of texts have
 * their own forms here, and the rest falls through to the description.
 */
#include "Corvane/Kit/Sources/Converters/StringValueConverter.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"

#include <algorithm>

std::optional<std::string> StringValueConverter::typedValueFromNativeValue(const OptionalValue& value) const {
    if (!value)
        return std::nullopt;
    if (const auto* b = value->get<bool>())
        return *b ? "1" : "0";
    if (const auto* d = value->get<double>())
        return NumberText::shortest(*d);
    if (const auto* list = value->get<NativeValueList>()) {
        // A list with any element that is not a text goes to description() whole. all_of is true
        // for an empty list, which therefore gives the empty text, not none.
        const bool texts = std::all_of(list->begin(), list->end(),
                                       [](const NativeValue& v) { return v.get<std::string>() != nullptr; });
        if (texts) {
            std::string joined;
            for (size_t i = 0; i < list->size(); ++i)
                joined += (i ? ", " : "") + *(*list)[i].get<std::string>();
            return joined;
        }
    }
    return value->description();
}

OptionalValue StringValueConverter::objectValueFromStringValue(const OptionalText& text) const {
    return text ? OptionalValue(NativeValue(*text)) : std::nullopt;
}
