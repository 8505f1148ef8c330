#pragma once

/// The extent of a map region in degrees: north to south and west to east.
struct MapSpan {
    double latitudeDelta = 0;
    double longitudeDelta = 0;

    /// Both deltas exactly equal.
    friend bool operator==(const MapSpan&, const MapSpan&) = default;
};
