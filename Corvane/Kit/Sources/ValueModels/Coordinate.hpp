/*
 * Pairs a latitude with a longitude, converts the pair to and from the platform's coordinate by
 * the signed values alone, and makes it usable as a key in hashed containers.
 */
#pragma once

#include "Corvane/Kit/Sources/ValueModels/Latitude.hpp"
#include "Corvane/Kit/Sources/ValueModels/Longitude.hpp"
#include "Platform/LocationCoordinate2D.hpp"

#include <string>

/// A latitude and a longitude; no altitude, no validation.
struct Coordinate {
    Latitude latitude;
    Longitude longitude;

    Coordinate() = default;
    Coordinate(const Latitude& latitude, const Longitude& longitude)
        : latitude(latitude)
        , longitude(longitude) {}
    // Both arguments are plain doubles, so a swapped pair still compiles; latitude comes first.
    Coordinate(double latitude, double longitude)
        : latitude(latitude)
        , longitude(longitude) {}
    explicit Coordinate(const platform::LocationCoordinate2D& coordinate2D)
        : Coordinate(coordinate2D.latitude, coordinate2D.longitude) {}
    static const Coordinate& zero();

    platform::LocationCoordinate2D locationCoordinate2D() const { return {latitude.value, longitude.value}; }
    /// "45.5, -6.25": each value in its shortest round-trip text ("0.0, 0.0" for the zero coordinate).
    std::string description() const;

    friend bool operator==(const Coordinate&, const Coordinate&) = default;
};

// The factor 31 makes order count, so (1, 2) and (2, 1) generally hash apart. A zero of either
// sign gives the same hash.
template <> struct std::hash<Coordinate> {
    std::size_t operator()(const Coordinate& c) const {
        return hashDouble(c.latitude.value) * 31 + hashDouble(c.longitude.value);
    }
};
