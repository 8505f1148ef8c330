#pragma once

#include <compare>

/// A square of a tile server's pyramid: zoom level, column from the west, row from the north.
struct MapTile {
    int z = 0;
    int x = 0;
    int y = 0;

    friend auto operator<=>(const MapTile&, const MapTile&) = default;
};
