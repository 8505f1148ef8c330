#pragma once

#include "Corvane/Kit/Sources/Converters/IntegerValueConverter.hpp"

/// Unsigned integer tags, up to 2^64 - 1: as the signed converter, negative numbers give none ("-0" gives 0).
class UIntValueConverter : public IntegerValueConverter<uint64_t> {};
