#pragma once

#include "Corvane/Kit/Sources/Converters/IntegerValueConverter.hpp"

/// Signed integer tags: tool text in decimal digits; "12.0", "+12", "1.2e1" and "1 234" read, "12.5" does not.
class SIntValueConverter : public IntegerValueConverter<int64_t> {};
