#pragma once

#include "Corvane/Kit/Sources/ValueModels/AngleParts.hpp"

#include <optional>
#include <string>

/// A longitude: the signed decimal angle (east positive), unchanged, with its parts and hemisphere.
struct Longitude {
    enum class Reference { east, west };

    double value = 0;
    double seconds = 0;
    double degrees = 0;
    double minutes = 0;
    Reference reference = Reference::east;

    Longitude() = default;
    explicit Longitude(double value);
    static const Longitude& zero();

    static std::string rawValue(Reference reference);
    /// "E" or "W", case-sensitive.
    static std::optional<Reference> referenceFromRaw(const std::string& text);

    friend bool operator==(const Longitude& a, const Longitude& b) { return a.value == b.value; }
};

template <> struct std::hash<Longitude> {
    std::size_t operator()(const Longitude& l) const { return hashDouble(l.value); }
};
