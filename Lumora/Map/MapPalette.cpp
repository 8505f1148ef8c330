/*
 * Gives the fixed set of colours and the two flags for a map type; a field that a case does not
 * name keeps the header's default, which for a colour is an invalid QColor.
 */
#include "Lumora/Map/MapPalette.hpp"

MapPalette MapPalette::forType(MapType type) {
    switch (type) {
    case MapType::mutedStandard:
        return {.water = QColor(0xc9, 0xd3, 0xdb),
                .land = QColor(0xee, 0xee, 0xea),
                .glacier = QColor(0xf8, 0xf8, 0xf8),
                .coastline = QColor(0xa6, 0xb3, 0xbd),
                .border = QColor(0xa0, 0xa0, 0xa8),
                .state = QColor(0xc4, 0xc4, 0xc8),
                .river = QColor(0xbf, 0xcb, 0xd4)};
    case MapType::satellite:
    case MapType::satelliteFlyover:
        // No colour is set, and with `lines` off the palette asks for the picture alone.
        return {.satellite = true, .lines = false};
    case MapType::hybrid:
    case MapType::hybridFlyover:
        // The fourth number is the alpha: a coastline at 110 of 255 lets the picture through, a
        // border at 210 covers more of it.
        return {.coastline = QColor(255, 255, 255, 110),
                .border = QColor(255, 240, 200, 210),
                .state = QColor(255, 255, 255, 120),
                .river = QColor(140, 190, 255, 120),
                .satellite = true};
    // Leaves the switch for the colours below, which also serve a value outside the enumerators.
    case MapType::standard:
        break;
    }
    return {.water = QColor(0xa4, 0xcd, 0xe8),
            .land = QColor(0xf2, 0xef, 0xe6),
            .glacier = QColor(0xfb, 0xfc, 0xfd),
            .coastline = QColor(0x86, 0xb1, 0xcf),
            .border = QColor(0x9b, 0x86, 0xa6),
            .state = QColor(0xc5, 0xb8, 0xc9),
            .river = QColor(0x9c, 0xc6, 0xe4)};
}
