#pragma once

#include <QPolygonF>
#include <QRectF>

/// A line or a ring of the base map in the Mercator square, its longitudes unwrapped so that it never jumps across
/// the 180th meridian (x may then lie a little outside [0, 1]), with its bounds.
struct MapShape {
    QPolygonF points;
    QRectF bounds;
};
