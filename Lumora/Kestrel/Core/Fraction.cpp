/*
 * Approximates a number by expanding its continued fraction up to the first convergent within the
 * given error.
 */
#include "Lumora/Kestrel/Core/Fraction.hpp"

#include <cmath>

// For 2.5 and a small error, the first step gives 2/1 and leaves 0.5; its inverse 2 then gives
// (2*2+1)/(2*1+0) = 5/2.
std::optional<Fraction> Fraction::approximating(double value, double error) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Convergents h/k of the continued fraction of the value, until one lies close enough.
    constexpr double limit = 9.2e18;
    double previousNumerator = 0, numerator = 1;
    double previousDenominator = 1, denominator = 0;
    double remainder = value;
    for (int step = 0; step < 64; ++step) {
        // Rounding down, not towards zero, keeps the rest between 0 and 1 for negative values too,
        // so the denominator stays positive: -0.5 gives -1/1, then -1/2.
        const double whole = std::floor(remainder);
        const double nextNumerator = whole * numerator + previousNumerator;
        const double nextDenominator = whole * denominator + previousDenominator;
        // The limit lies just below the largest 64-bit integer, so the casts at the end stay in
        // range.
        if (std::fabs(nextNumerator) > limit || nextDenominator > limit)
            return std::nullopt;
        previousNumerator = numerator;
        numerator = nextNumerator;
        previousDenominator = denominator;
        denominator = nextDenominator;
        if (std::fabs(value - numerator / denominator) <= error)
            break;
        // A whole remainder ends the expansion; going on would divide by zero.
        const double fraction = remainder - whole;
        if (fraction <= 0)
            break;
        remainder = 1 / fraction;
    }
    return Fraction{static_cast<int64_t>(numerator), static_cast<int64_t>(denominator)};
}
