/*
 * Turns the words, numbers and native values of a yes-or-no tag into true, false or none, and
 * writes a boolean back as "true" or "false". Text is read in typedValueFromStringValue, which the
 * object and formatted paths and the text branch of native reading build on. None means absent or
 * unreadable, not false, and the writers pass it on as none.
 */
#include "Corvane/Kit/Sources/Converters/BoolValueConverter.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

const std::set<std::string>& BoolValueConverter::trueStringValues() {
    static const std::set<std::string> words{"True", "true", "1", "Yes", "yes", "Y", "y"};
    return words;
}

const std::set<std::string>& BoolValueConverter::falseStringValues() {
    static const std::set<std::string> words{"False", "false", "0", "No", "no", "N", "n"};
    return words;
}

std::optional<bool> BoolValueConverter::typedValueFromIntegerValue(const std::optional<int64_t>& value) {
    // An empty optional compares unequal to both 0 and 1, so it falls through to none.
    if (value == 0)
        return false;
    if (value == 1)
        return true;
    return std::nullopt;
}

std::optional<bool> BoolValueConverter::typedValueFromDoubleValue(const std::optional<double>& value) {
    if (value && *value == 0)
        return false;
    if (value && *value == 1)
        return true;
    return std::nullopt;
}

std::optional<bool> BoolValueConverter::typedValueFromStringValue(const OptionalText& text) const {
    if (!text)
        return std::nullopt;
    // The match is exact, without trimming or case folding: "yes" reads, "YES" and " yes" do not.
    if (trueStringValues().count(*text))
        return true;
    if (falseStringValues().count(*text))
        return false;
    return std::nullopt;
}

std::optional<bool> BoolValueConverter::typedValueFromNativeValue(const OptionalValue& value) const {
    if (!value)
        return std::nullopt;
    if (const auto* b = value->get<bool>())
        return *b;
    // Native numbers follow a looser rule than texts: the number 2 gives true, the text "2" none.
    // NaN is caught here because it compares unequal to 0 and would otherwise come out as true.
    if (const auto* d = value->get<double>())
        return std::isnan(*d) ? std::nullopt : std::optional<bool>(*d != 0);
    if (const auto* i = value->get<int64_t>())
        return *i != 0;
    if (const auto* u = value->get<uint64_t>())
        return *u != 0;
    if (const auto* s = value->get<std::string>())
        return typedValueFromStringValue(*s);
    return typedValueFromStringValue(value->description());
}

OptionalText BoolValueConverter::stringValueFromTypedValue(const std::optional<bool>& value) const {
    return value ? OptionalText(*value ? "true" : "false") : std::nullopt;
}

OptionalValue BoolValueConverter::objectValueFromStringValue(const OptionalText& text) const {
    const auto value = typedValueFromStringValue(text);
    return value ? OptionalValue(NativeValue(*value)) : std::nullopt;
}

OptionalText BoolValueConverter::formattedValueFromStringValue(const OptionalText& text) const {
    return stringValueFromTypedValue(typedValueFromStringValue(text));
}

OptionalJSON BoolValueConverter::jsonValueFromNativeValue(const OptionalValue& value) const {
    const auto b = typedValueFromNativeValue(value);
    return b ? OptionalJSON(nlohmann::json(*b)) : std::nullopt;
}
