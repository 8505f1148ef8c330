/*
 * Splits an angle by way of its total seconds and hashes doubles.
 */
#include "Corvane/Kit/Sources/ValueModels/AngleParts.hpp"

#include <functional>

AngleParts AngleParts::of(double value) {
    const double s = value * 3600.0;
    // For -6.25, s is -22500 and r is 900: 0 seconds, 6.25 degrees, 15 minutes.
    const double r = std::fabs(std::fmod(s, 3600.0));
    return {std::fmod(r, 60.0), std::fabs(s / 3600.0), r / 60.0};
}

std::size_t hashDouble(double value) {
    return std::hash<double>{}(value == 0 ? 0.0 : value);
}
