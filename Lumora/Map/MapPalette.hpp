#pragma once

#include "Lumora/Kestrel/Core/MapType.hpp"

#include <QColor>

/// The colours the base map is drawn in for one map type.
struct MapPalette {
    QColor water{};
    QColor land{};
    QColor glacier{};
    QColor coastline{};
    QColor border{};
    QColor state{};
    QColor river{};
    /// The satellite picture under the lines (hybrid and satellite maps).
    bool satellite = false;
    /// The lines are drawn over the picture (hybrid maps).
    bool lines = true;

    static MapPalette forType(MapType type);
};
