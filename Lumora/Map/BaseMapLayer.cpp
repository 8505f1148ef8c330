/*
 * Projects geographic points into the unit-wide world square and stores each usable shape with its
 * bounds.
 */
#include "Lumora/Map/BaseMapLayer.hpp"

#include "Lumora/Map/WebMercator.hpp"

#include <cmath>

void BaseMapLayer::add(const std::vector<GeoShape>& geoShapes) {
    for (const auto& shape : geoShapes)
        add(shape.points);
}

void BaseMapLayer::add(const std::vector<platform::LocationCoordinate2D>& points) {
    if (points.size() < 2)
        return;
    MapShape shape;
    shape.points.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& point : points) {
        // Whole worlds are added to stay near the previous point: after 0.99, 0.01 becomes 1.01,
        // so a shape crossing the 180° meridian stays in one piece.
        double x = WebMercator::x(point.longitude);
        if (!shape.points.isEmpty())
            x += std::round(shape.points.back().x() - x);
        shape.points.append(QPointF(x, WebMercator::y(point.latitude)));
    }
    shape.bounds = shape.points.boundingRect();
    shapes.push_back(std::move(shape));
}
