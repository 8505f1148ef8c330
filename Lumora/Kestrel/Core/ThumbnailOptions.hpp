#pragma once

#include <optional>

/// How a thumbnail of an image file is sized: no maximum gives the full size.
struct ThumbnailOptions {
    std::optional<int> maxPixelSize;
};
