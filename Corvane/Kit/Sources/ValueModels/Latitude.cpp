/*
 * Builds a latitude by passing the signed angle and its two hemispheres to a shared helper, and
 * converts hemispheres to and from their letters.
 */
#include "Corvane/Kit/Sources/ValueModels/Latitude.hpp"

Latitude::Latitude(double v) {
    AngleParts::fill(*this, v, Reference::south, Reference::north);
}

const Latitude& Latitude::zero() {
    static const Latitude zero(0.0);
    return zero;
}

std::string Latitude::rawValue(Reference reference) {
    return reference == Reference::north ? "N" : "S";
}

// Matches exactly: "n" or "North" gives none.
std::optional<Latitude::Reference> Latitude::referenceFromRaw(const std::string& text) {
    if (text == "N")
        return Reference::north;
    if (text == "S")
        return Reference::south;
    return std::nullopt;
}
