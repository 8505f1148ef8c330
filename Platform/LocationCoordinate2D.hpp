#pragma once

namespace platform {

/// A latitude and a longitude in signed decimal degrees, as the map and geocoder layers pass them.
struct LocationCoordinate2D {
    double latitude = 0;
    double longitude = 0;

    /// Both numbers exactly equal.
    friend bool operator==(const LocationCoordinate2D&, const LocationCoordinate2D&) = default;
};

} // namespace platform
