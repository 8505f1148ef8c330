#pragma once

#include "Lumora/Map/MapSpan.hpp"
#include "Platform/LocationCoordinate2D.hpp"

#include <vector>

/// A part of the map: its centre and its span, in degrees. Its bounds are the centre less and plus half the span;
/// longitudes are compared as plain numbers.
struct MapRegion {
    platform::LocationCoordinate2D center;
    MapSpan span;

    /// The region around the coordinates' bounding box, centred on its middle. With the margin each delta is widened
    /// by 1.4 and made at least 0.2 degrees (an empty list gives the centre 0, 0); without it, the box itself.
    static MapRegion enclosing(const std::vector<platform::LocationCoordinate2D>& coordinates, bool useMargin);

    double minLatitude() const { return center.latitude - span.latitudeDelta * 0.5; }
    double maxLatitude() const { return center.latitude + span.latitudeDelta * 0.5; }
    double minLongitude() const { return center.longitude - span.longitudeDelta * 0.5; }
    double maxLongitude() const { return center.longitude + span.longitudeDelta * 0.5; }

    /// The other region lies within this one, edges included.
    bool contains(const MapRegion& other) const;
    /// Centre and both deltas exactly 0.
    bool isEmpty() const;
    /// Finite numbers and spans a map can show: above 0, at most 180 degrees of latitude and 360 of longitude.
    bool isShowable() const;

    /// The four numbers exactly equal.
    friend bool operator==(const MapRegion&, const MapRegion&) = default;
};
