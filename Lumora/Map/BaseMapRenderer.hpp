#pragma once

#include "Lumora/Kestrel/Core/MapType.hpp"
#include "Lumora/Map/BaseMap.hpp"
#include "Lumora/Map/MapCamera.hpp"

#include <QImage>

class QPainter;

/// Draws the base map as a camera shows it: the satellite picture reprojected, or water and land; then lakes,
/// glaciers, rivers and lines as the map type asks. Shapes are clipped to the view, so any zoom draws quickly.
class BaseMapRenderer {
public:
    BaseMapRenderer() = delete;

    /// Water and land, or the satellite picture (none: only water).
    static void drawBackground(QPainter& painter, const MapCamera& camera, MapType type, const BaseMap* map);
    /// Lakes, glaciers, rivers and lines over the background, as the type has them; over tiles, only the lines of a
    /// hybrid map. Quick: lines without antialiasing, for the frames of a moving map.
    static void drawOverlay(QPainter& painter, const MapCamera& camera, MapType type, const BaseMap* map,
                            bool overTiles = false, bool quick = false);

    /// The equirectangular picture as the camera shows it, the view's size.
    static QImage reprojected(const QImage& picture, const MapCamera& camera);
};
