#pragma once

#include "Corvane/Kit/Sources/Converters/SDoubleValueConverter.hpp"

/// Unsigned floating-point tags: as the signed converter, for numbers of at least 0 only (-0 included, NaN not).
class UDoubleValueConverter : public SDoubleValueConverter {
protected:
    bool accepts(double value) const override { return value >= 0; }
};
