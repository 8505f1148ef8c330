/*
 * Pairs the location it was built from with a coordinate that can be moved on its own.
 */
#pragma once

#include "Lumora/Map/MapAnnotation.hpp"
#include "Platform/GeoLocation.hpp"

#include <memory>
#include <optional>

/// A place on a map without a direction (the find-location sheet's pin of a place).
class PointMapAnnotation : public MapAnnotation {
public:
    static constexpr const char* defaultIdentifier = "PointMapAnnotation";

    explicit PointMapAnnotation(const platform::GeoLocation& location)
        : location_(location)
        , coordinate_(location.coordinate) {}

    const std::optional<platform::GeoLocation>& location() const { return location_; }
    platform::LocationCoordinate2D coordinate() const override { return coordinate_; }
    // Moves only the coordinate: location() still gives the original place, so the two may differ
    // afterwards.
    void setCoordinate(const platform::LocationCoordinate2D& coordinate) override { coordinate_ = coordinate; }

private:
    std::optional<platform::GeoLocation> location_;
    platform::LocationCoordinate2D coordinate_;
};
