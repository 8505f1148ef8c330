/*
 * Converts between degrees and the unit square of the map, in both directions. Longitude is linear
 * and latitude goes through the Mercator formula, clamped so that the poles stay finite.
 */
#include "Lumora/Map/WebMercator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

double WebMercator::maximumLatitude() {
    // The latitude at which y reaches exactly 0, which makes the map square.
    static const double limit = std::atan(std::sinh(std::numbers::pi)) * 180 / std::numbers::pi;
    return limit;
}

double WebMercator::x(double longitude) {
    return (longitude + 180) / 360;
}

double WebMercator::y(double latitude) {
    const double limit = maximumLatitude();
    const double phi = std::clamp(latitude, -limit, limit) * std::numbers::pi / 180;
    // The outer clamp absorbs rounding at the two limits; latitude 0 gives 0.5.
    return std::clamp((1 - std::asinh(std::tan(phi)) / std::numbers::pi) / 2, 0.0, 1.0);
}

QPointF WebMercator::project(const platform::LocationCoordinate2D& coordinate) {
    return {x(coordinate.longitude), y(coordinate.latitude)};
}

double WebMercator::longitude(double x) {
    return wrappedLongitude(x * 360 - 180);
}

double WebMercator::latitude(double y) {
    const double clamped = std::clamp(y, 0.0, 1.0);
    return std::atan(std::sinh(std::numbers::pi * (1 - 2 * clamped))) * 180 / std::numbers::pi;
}

platform::LocationCoordinate2D WebMercator::coordinate(const QPointF& point) {
    return {latitude(point.y()), longitude(point.x())};
}

double WebMercator::wrappedLongitude(double longitude) {
    if (!std::isfinite(longitude))
        return 0;
    // fmod keeps the sign of its dividend, hence the correction: -190 gives -10, then 350, then
    // 170. 180 itself becomes -180.
    double wrapped = std::fmod(longitude + 180, 360);
    if (wrapped < 0)
        wrapped += 360;
    return wrapped - 180;
}
