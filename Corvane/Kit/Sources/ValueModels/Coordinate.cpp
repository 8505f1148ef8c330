/*
 * Supplies one shared zero coordinate, built on first use, and the text form, latitude first,
 * signs instead of letters.
 */
#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"

const Coordinate& Coordinate::zero() {
    static const Coordinate zero(0.0, 0.0);
    return zero;
}

std::string Coordinate::description() const {
    return NumberText::description(latitude.value) + ", " + NumberText::description(longitude.value);
}
