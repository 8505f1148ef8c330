/*
 * Converts between the GPS form and the platform's location, and hashes the GPS form. The stamp is
 * held as whole-second fields in the current zone, so a round trip drops the fraction of a second.
 */
#include "Corvane/Kit/Sources/ValueModels/GPSLocation.hpp"

GPSLocation::GPSLocation(const platform::GeoLocation& location)
    : coordinate(location.coordinate)
    , altitude(Altitude(location.altitude))
    , stamp(DateTime(location.timestamp)) {}

platform::GeoLocation GPSLocation::geoLocation() const {
    return {coordinate.locationCoordinate2D(), altitude ? altitude->value : 0.0, 0.0, 0.0,
            stamp ? stamp->date() : platform::Date::now()};
}

// An absent part counts as 0, which keeps the positions of the others.
std::size_t std::hash<GPSLocation>::operator()(const GPSLocation& g) const {
    std::size_t h = std::hash<Coordinate>{}(g.coordinate);
    h = h * 31 + (g.altitude ? std::hash<Altitude>{}(*g.altitude) : 0);
    h = h * 31 + (g.direction ? hashDouble(*g.direction) : 0);
    return h * 31 + (g.stamp ? std::hash<DateTime>{}(*g.stamp) : 0);
}
