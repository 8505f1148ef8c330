#pragma once

#include "Platform/LocationCoordinate2D.hpp"

#include <vector>

/// A line of a base-map file, in degrees: open, or a closed ring that is an area's outline or a hole in the last
/// outline.
struct GeoShape {
    enum class Kind { line, ring, outer, inner };

    Kind kind = Kind::line;
    std::vector<platform::LocationCoordinate2D> points;
};
