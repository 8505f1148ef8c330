#pragma once

#include "Lumora/Map/PlacedAnnotation.hpp"

#include <vector>

class QPainter;

/// Draws placed annotations: marker balloons in their tint with a white dot, images at their size, and the titles
/// that have room, dark on a light halo.
class MapAnnotationPainter {
public:
    MapAnnotationPainter() = delete;

    static void draw(QPainter& painter, const std::vector<PlacedAnnotation>& placed);
};
