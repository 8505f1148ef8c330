#pragma once

#include <cmath>
#include <cstddef>

/// The parts of a signed angle in degrees: the absolute degrees, minutes and seconds, each with its fraction (the
/// minutes hold the seconds in their fraction). Nothing is carried, clamped or wrapped.
struct AngleParts {
    double seconds = 0;
    double degrees = 0;
    double minutes = 0;

    static AngleParts of(double value);

    /// Fills a latitude or longitude from its signed value; a negative value or NaN takes the negative reference.
    template <class Angle, class Reference>
    static void fill(Angle& angle, double value, Reference negative, Reference positive) {
        const auto parts = of(value);
        angle.value = value;
        angle.seconds = parts.seconds;
        angle.degrees = parts.degrees;
        angle.minutes = parts.minutes;
        angle.reference = (value < 0 || std::isnan(value)) ? negative : positive;
    }
};

/// The hash of a double that hashes -0 as +0, so that equal values hash alike.
std::size_t hashDouble(double value);
