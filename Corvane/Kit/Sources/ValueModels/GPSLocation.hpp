#pragma once

#include "Corvane/Kit/Sources/ValueModels/Altitude.hpp"
#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateTime.hpp"
#include "Platform/GeoLocation.hpp"

#include <optional>

/// A position as the GPS tags hold it: coordinate, optional altitude, direction and time stamp.
struct GPSLocation {
    Coordinate coordinate;
    std::optional<Altitude> altitude;
    std::optional<double> direction;
    std::optional<DateTime> stamp;

    GPSLocation(Coordinate coordinate, std::optional<Altitude> altitude, std::optional<double> direction,
                std::optional<DateTime> stamp)
        : coordinate(coordinate)
        , altitude(altitude)
        , direction(direction)
        , stamp(stamp) {}
    /// Always has an altitude and a stamp, never a direction.
    explicit GPSLocation(const platform::GeoLocation& location);

    /// Altitude 0 when absent, both accuracies 0, the stamp's instant or now; the direction is not carried.
    platform::GeoLocation geoLocation() const;

    friend bool operator==(const GPSLocation&, const GPSLocation&) = default;
};

template <> struct std::hash<GPSLocation> { std::size_t operator()(const GPSLocation& g) const; };
