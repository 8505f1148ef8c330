#pragma once

#include "Platform/LocationCoordinate2D.hpp"

#include <QPointF>

/// The spherical Mercator projection of the map onto a unit square: x from 0 at 180° W to 1 at 180° E, y from 0 at
/// the northern limit to 1 at the southern one. Latitudes are clamped to the projection's limit.
class WebMercator {
public:
    WebMercator() = delete;

    /// The latitude limit of the square, about 85.0511 degrees.
    static double maximumLatitude();

    static double x(double longitude);
    static double y(double latitude);
    static QPointF project(const platform::LocationCoordinate2D& coordinate);

    /// The longitude of any x, wrapped into [-180, 180).
    static double longitude(double x);
    /// The latitude of y, clamped to the square.
    static double latitude(double y);
    static platform::LocationCoordinate2D coordinate(const QPointF& point);

    /// A longitude brought into [-180, 180).
    static double wrappedLongitude(double longitude);
};
