#pragma once

#include "Platform/Date.hpp"
#include "Platform/LocationCoordinate2D.hpp"

namespace platform {

/// A measured position: coordinate, altitude in metres, accuracies and the instant it was taken.
struct GeoLocation {
    LocationCoordinate2D coordinate;
    double altitude = 0;
    double horizontalAccuracy = 0;
    double verticalAccuracy = 0;
    Date timestamp{};
};

} // namespace platform
