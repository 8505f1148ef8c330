#pragma once

/// A width and a height in pixels; both zero when nothing could be measured.
struct PixelSize {
    double width = 0;
    double height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};
