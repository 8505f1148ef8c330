#pragma once

#include "Lumora/Map/GeoShape.hpp"
#include "Lumora/Map/MapShape.hpp"

#include <vector>

/// One kind of feature of the base map (land, lakes, borders …), projected once: areas are filled even-odd over all
/// their rings, so holes need no pairing with their outlines; lines are stroked.
struct BaseMapLayer {
    std::vector<MapShape> shapes;

    bool isEmpty() const { return shapes.empty(); }
    /// Adds the shapes projected; shapes of fewer than two points are left out.
    void add(const std::vector<GeoShape>& geoShapes);
    void add(const std::vector<platform::LocationCoordinate2D>& points);
};
