#pragma once

#include "Corvane/Kit/Sources/Converters/NativeValue.hpp"

#include <compare>

/// The order of object values, as lists sorted by a tag's value compare them: numbers (Booleans as 0 and 1) by
/// value, with not-a-number first; texts by the Unicode scalar values of their composed forms, so canonically
/// equivalent texts are equal; lists element by element, a shorter prefix first; other values by their description.
/// Values of different kinds order by kind (numbers, texts, lists, others), so the order is total.
std::weak_ordering compareObjectValues(const NativeValue& a, const NativeValue& b);
