/*
 * Derives the reference from the sign of the value and maps references to and from their
 * one-character texts; any other text reads as none.
 */
#include "Corvane/Kit/Sources/ValueModels/Altitude.hpp"

#include <cmath>

// NaN < 0 is false, hence the separate test; -0.0 < 0 is false too.
Altitude::Altitude(double v)
    : value(v)
    , reference(v < 0 || std::isnan(v) ? Reference::below : Reference::above) {}

std::optional<Altitude> Altitude::fromOptional(std::optional<double> v) {
    if (!v)
        return std::nullopt;
    return Altitude(*v);
}

const Altitude& Altitude::zero() {
    static const Altitude zero(0.0);
    return zero;
}

std::string Altitude::rawValue(Reference reference) {
    return reference == Reference::above ? "0" : "1";
}

std::optional<Altitude::Reference> Altitude::referenceFromRaw(const std::string& text) {
    if (text == "0")
        return Reference::above;
    if (text == "1")
        return Reference::below;
    return std::nullopt;
}
