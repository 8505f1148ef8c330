/*
 * Chooses and paints the server tiles that cover the view. placedTiles() lists them with their
 * places in the plane of repeated squares, nearest to the centre first, and both visibleTiles()
 * and draw() work from that list. Drawing also triggers the fetching, since asking the cache for a
 * missing tile requests it.
 */
#include "Lumora/Map/MapTileLayer.hpp"

#include "Lumora/Map/MapTileCache.hpp"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The tile of a column of the plane of repeated squares, and that column's place in the plane.
struct PlacedTile {
    MapTile tile;
    QRectF world;
};

std::vector<PlacedTile> placedTiles(const MapCamera& camera) {
    const int z = MapTileLayer::zoomLevel(camera);
    const double count = std::ldexp(1.0, z);
    const QRectF world = camera.visibleWorldRect();
    // Columns are not limited, as the square repeats: they may be negative or beyond the last.
    // Rows are, since nothing lies north or south.
    const int firstColumn = int(std::floor(world.left() * count));
    const int lastColumn = int(std::floor(world.right() * count));
    const int firstRow = std::max(0, int(std::floor(world.top() * count)));
    const int lastRow = std::min(int(count) - 1, int(std::floor(world.bottom() * count)));
    std::vector<PlacedTile> tiles;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // The remainder keeps the sign of a negative column, hence the added count: with 4
            // columns, -1 becomes 3 and 5 becomes 1.
            const int wrapped = ((column % int(count)) + int(count)) % int(count);
            tiles.push_back({{z, wrapped, row}, QRectF(column / count, row / count, 1 / count, 1 / count)});
        }
    const QPointF center = camera.center();
    // The cache takes few requests at a time, so the tiles nearest the centre get the first
    // chance. Squared distances give the same order without a root.
    std::stable_sort(tiles.begin(), tiles.end(), [&](const PlacedTile& a, const PlacedTile& b) {
        const QPointF da = a.world.center() - center, db = b.world.center() - center;
        return QPointF::dotProduct(da, da) < QPointF::dotProduct(db, db);
    });
    return tiles;
}

} // namespace

int MapTileLayer::zoomLevel(const MapCamera& camera) {
    // Each level doubles the side: 3 times the minimum gives about 1.58 and level 2, 2.5 times
    // gives about 1.32 and level 1.
    const double level = std::log2(camera.worldSize() / MapCamera::minimumWorldSize());
    return std::clamp(int(std::lround(level)), 0, maximumZoomLevel);
}

std::vector<MapTile> MapTileLayer::visibleTiles(const MapCamera& camera) {
    std::vector<MapTile> tiles;
    // A wide view can hold the same tile in several columns; the copy nearest the centre is kept.
    for (const auto& placed : placedTiles(camera))
        if (std::find(tiles.begin(), tiles.end(), placed.tile) == tiles.end())
            tiles.push_back(placed.tile);
    return tiles;
}

void MapTileLayer::draw(QPainter& painter, const MapCamera& camera, const MapTileServer& server) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const auto& placed : placedTiles(camera)) {
        const auto image = MapTileCache::shared().tile(server, placed.tile);
        if (!image)
            continue;
        // Whole pixels, so that neighbouring tiles leave no seam.
        const QPointF topLeft = camera.viewPoint(placed.world.topLeft());
        const QPointF bottomRight = camera.viewPoint(placed.world.bottomRight());
        const QRectF target(QPointF(std::round(topLeft.x()), std::round(topLeft.y())),
                            QPointF(std::round(bottomRight.x()), std::round(bottomRight.y())));
        painter.drawImage(target, *image);
    }
    painter.restore();
}
