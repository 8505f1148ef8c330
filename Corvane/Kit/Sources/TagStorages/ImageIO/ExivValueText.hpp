#pragma once

#include "Corvane/Kit/Sources/Converters/NativeValue.hpp"

#include <optional>
#include <string>
#include <vector>

/// Numbers as the tool prints them: 15 significant digits, no trailing zeros.
std::string numberText(double number);
/// The elements of a value handed to a property: a list's elements, a text's blank- or comma-separated parts (when
/// `splitText`), or the value itself.
std::vector<NativeValue> parts(const NativeValue& value, bool splitText);
/// The number a value stands for: a number, a truth value as 0 or 1, or a text that reads wholly as a number.
std::optional<double> numberOf(const NativeValue& value);
/// A value as one text: lists joined by ", ", numbers as the tool prints them.
std::string textOf(const NativeValue& value);
/// "numerator/denominator" close to the number (power-of-ten denominators up to 10^6, numerator in 32 bits).
std::optional<std::string> rationalText(double number, bool isSigned);
