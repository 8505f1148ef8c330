#pragma once

#include <cstdint>
#include <optional>

/// A ratio of two whole numbers, the denominator positive.
struct Fraction {
    int64_t numerator = 0;
    int64_t denominator = 1;

    /// The simplest fraction (the first convergent of the continued fraction) within `error` of `value`; none for
    /// a value that is not finite or whose fraction does not fit 64-bit integers.
    static std::optional<Fraction> approximating(double value, double error);

    bool operator==(const Fraction&) const = default;
};
