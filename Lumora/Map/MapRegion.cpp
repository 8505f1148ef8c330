/*
 * Builds a region around a set of coordinates and answers simple questions about regions, with
 * plain comparisons of degrees.
 */
#include "Lumora/Map/MapRegion.hpp"

#include <algorithm>
#include <cmath>

MapRegion MapRegion::enclosing(const std::vector<platform::LocationCoordinate2D>& coordinates, bool useMargin) {
    // The limits start inverted, so that the first coordinate in range replaces all four.
    double minLatitude = 90, maxLatitude = -90, minLongitude = 180, maxLongitude = -180;
    for (const auto& coordinate : coordinates) {
        minLatitude = std::min(minLatitude, coordinate.latitude);
        maxLatitude = std::max(maxLatitude, coordinate.latitude);
        minLongitude = std::min(minLongitude, coordinate.longitude);
        maxLongitude = std::max(maxLongitude, coordinate.longitude);
    }
    // Without this the inverted limits would give deltas of -180 and -360.
    if (coordinates.empty())
        minLatitude = maxLatitude = minLongitude = maxLongitude = 0;
    const double latitudeDelta = maxLatitude - minLatitude;
    const double longitudeDelta = maxLongitude - minLongitude;
    MapRegion region;
    region.center = {maxLatitude - latitudeDelta * 0.5, maxLongitude - longitudeDelta * 0.5};
    // Latitudes 10 and 20 give a delta of 10 and, with the margin, 14; a single point has a delta
    // of 0 and gets 0.2.
    region.span = useMargin ? MapSpan{std::max(latitudeDelta * 1.4, 0.2), std::max(longitudeDelta * 1.4, 0.2)}
                            : MapSpan{latitudeDelta, longitudeDelta};
    return region;
}

bool MapRegion::contains(const MapRegion& other) const {
    return maxLongitude() >= other.maxLongitude() && other.minLongitude() >= minLongitude() &&
           maxLatitude() >= other.maxLatitude() && other.minLatitude() >= minLatitude();
}

bool MapRegion::isEmpty() const {
    return center.latitude == 0 && center.longitude == 0 && span.latitudeDelta == 0 && span.longitudeDelta == 0;
}

bool MapRegion::isShowable() const {
    // The spans need no isfinite: NaN fails each comparison and infinity fails the upper limit.
    return std::isfinite(center.latitude) && std::isfinite(center.longitude) && span.latitudeDelta > 0 &&
           span.latitudeDelta <= 180 && span.longitudeDelta > 0 && span.longitudeDelta <= 360;
}
