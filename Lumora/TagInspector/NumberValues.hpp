#pragma once

#include "Corvane/Kit/Sources/Converters/NativeValue.hpp"
#include "Lumora/Kestrel/Core/NumberFormatter.hpp"

#include <optional>

/// The number a converter's value holds (integers and floating-point numbers); none for any other value.
std::optional<NumberFormatter::Number> formatterNumber(const NativeValue& value);
/// The converter's value of a formatter's number.
NativeValue nativeNumber(const NumberFormatter::Number& number);
