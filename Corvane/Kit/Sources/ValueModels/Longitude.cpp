/*
 * Builds a longitude from a signed decimal angle through AngleParts, passing west for the negative
 * side and east for the positive, and maps its hemisphere to and from a letter.
 */
#include "Corvane/Kit/Sources/ValueModels/Longitude.hpp"

Longitude::Longitude(double v) {
    AngleParts::fill(*this, v, Reference::west, Reference::east);
}

const Longitude& Longitude::zero() {
    static const Longitude zero(0.0);
    return zero;
}

std::string Longitude::rawValue(Reference reference) {
    return reference == Reference::east ? "E" : "W";
}

std::optional<Longitude::Reference> Longitude::referenceFromRaw(const std::string& text) {
    if (text == "E")
        return Reference::east;
    if (text == "W")
        return Reference::west;
    return std::nullopt;
}
