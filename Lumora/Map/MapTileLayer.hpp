#pragma once

#include "Lumora/Map/MapCamera.hpp"
#include "Lumora/Map/MapTile.hpp"
#include "Lumora/Map/MapTileServer.hpp"

#include <vector>

class QPainter;

/// The tiles over the base map: the zoom level nearest the camera's, the tiles under the view, and their drawing.
/// A tile not here yet is asked for and leaves the base map showing.
class MapTileLayer {
public:
    static constexpr int maximumZoomLevel = 19;

    MapTileLayer() = delete;

    static int zoomLevel(const MapCamera& camera);
    /// The tiles under the view, columns wrapped around the globe, from the centre outwards.
    static std::vector<MapTile> visibleTiles(const MapCamera& camera);
    static void draw(QPainter& painter, const MapCamera& camera, const MapTileServer& server);
};
