/*
 * Decides whether a latitude and longitude pair can be a position, with exactly ±90° and ±180°
 * still accepted.
 */
#include "Corvane/Kit/Sources/ValueModels/CoordinateRange.hpp"

#include <cmath>

bool isOnTheGlobe(const Coordinate& coordinate) {
    const double latitude = coordinate.latitude.value;
    const double longitude = coordinate.longitude.value;
    return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90 &&
           std::abs(longitude) <= 180;
}
