#pragma once

#include "Corvane/Kit/Sources/ValueModels/AngleParts.hpp"

#include <optional>
#include <string>

/// A signed height in metres with its EXIF reference ("0" above, "1" below sea level).
struct Altitude {
    enum class Reference { above, below };

    double value = 0;
    Reference reference = Reference::above;

    Altitude() = default;
    /// Below for a negative value or NaN; above otherwise, -0 included.
    explicit Altitude(double value);
    /// No altitude for no value.
    static std::optional<Altitude> fromOptional(std::optional<double> value);
    static const Altitude& zero();

    static std::string rawValue(Reference reference);
    static std::optional<Reference> referenceFromRaw(const std::string& text);

    friend bool operator==(const Altitude& a, const Altitude& b) { return a.value == b.value; }
};

template <> struct std::hash<Altitude> {
    std::size_t operator()(const Altitude& a) const { return hashDouble(a.value); }
};
