/*
 * Carries numbers between converter values and the formatter by testing or visiting the type held.
 */
#include "Lumora/TagInspector/NumberValues.hpp"

std::optional<NumberFormatter::Number> formatterNumber(const NativeValue& value) {
    if (const auto* number = value.get<int64_t>())
        return *number;
    if (const auto* number = value.get<uint64_t>())
        return *number;
    // Reached only when neither integer type matched; text and other kinds fall through to none.
    if (const auto* number = value.get<double>())
        return *number;
    return std::nullopt;
}

NativeValue nativeNumber(const NumberFormatter::Number& number) {
    return std::visit([](auto value) { return NativeValue(value); }, number);
}
