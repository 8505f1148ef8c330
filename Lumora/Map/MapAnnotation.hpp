#pragma once

#include "Platform/LocationCoordinate2D.hpp"

#include <optional>
#include <string>

/// Something shown at a point of a map, known to the map by identity (held by a shared pointer).
class MapAnnotation {
public:
    virtual ~MapAnnotation() = default;

    virtual platform::LocationCoordinate2D coordinate() const = 0;
    virtual void setCoordinate(const platform::LocationCoordinate2D& coordinate) = 0;
    virtual std::optional<std::string> title() const { return std::nullopt; }
    virtual std::optional<std::string> subtitle() const { return std::nullopt; }
};
