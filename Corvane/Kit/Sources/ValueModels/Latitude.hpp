#pragma once

#include "Corvane/Kit/Sources/ValueModels/AngleParts.hpp"

#include <optional>
#include <string>

/// A latitude: the signed decimal angle (north positive), unchanged, with its parts and hemisphere.
struct Latitude {
    enum class Reference { north, south };

    double value = 0;
    double seconds = 0;
    double degrees = 0;
    double minutes = 0;
    Reference reference = Reference::north;

    Latitude() = default;
    explicit Latitude(double value);
    static const Latitude& zero();

    static std::string rawValue(Reference reference);
    /// "N" or "S", case-sensitive.
    static std::optional<Reference> referenceFromRaw(const std::string& text);

    /// Equal values are equal, whatever else; +0 equals -0, a NaN equals nothing.
    friend bool operator==(const Latitude& a, const Latitude& b) { return a.value == b.value; }
};

template <> struct std::hash<Latitude> {
    std::size_t operator()(const Latitude& l) const { return hashDouble(l.value); }
};
