#pragma once

#include <QString>

class QPainter;
class QRectF;

/// The scale of a map: the longest round distance (1, 2 or 5 times a power of ten, in metres and kilometres, or
/// feet and miles where the locale measures so) that fits a width, drawn as a bar with its length.
class MapScaleBar {
public:
    struct Scale {
        double pixels = 0;
        QString label;
    };

    MapScaleBar() = delete;

    static Scale scale(double metersPerPixel, double maximumPixels, bool imperial);
    /// Draws the bar at the bottom left of `bounds`.
    static void draw(QPainter& painter, const QRectF& bounds, double metersPerPixel);
};
