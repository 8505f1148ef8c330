#pragma once

#include "Corvane/Kit/Sources/ValueModels/Location.hpp"
#include "Lumora/Map/DirectionPinRenderer.hpp"
#include "Lumora/Map/MapAnnotation.hpp"
#include "Platform/GeoLocation.hpp"

#include <optional>

/// A place on a map with an optional compass direction, shown with the image of its pin.
class DirectionMapAnnotation : public MapAnnotation {
public:
    static constexpr const char* defaultIdentifier = "DirectionMapAnnotation";

    explicit DirectionMapAnnotation(const Location& location);

    const std::optional<platform::GeoLocation>& location() const { return location_; }
    const std::optional<double>& direction() const { return direction_; }
    void setDirection(std::optional<double> direction) { direction_ = direction; }

    platform::LocationCoordinate2D coordinate() const override { return coordinate_; }
    void setCoordinate(const platform::LocationCoordinate2D& coordinate) override { coordinate_ = coordinate; }

    /// Side 320, Kestrel's red, this direction.
    DirectionPinRenderer pinRenderer() const;

private:
    std::optional<platform::GeoLocation> location_;
    std::optional<double> direction_;
    platform::LocationCoordinate2D coordinate_;
};
