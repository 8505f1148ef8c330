#pragma once

#include "Platform/BitmapImage.hpp"

#include <cstdint>

/// Size and orientation changes of decoded pictures, for the decoder's own JPEG pictures.
class BitmapGeometry {
public:
    BitmapGeometry() = delete;

    /// The size within `maxPixelSize` on the longer side, the shape kept (0: the size itself), as the image
    /// readers fit a picture.
    static void fit(std::uint32_t& width, std::uint32_t& height, int maxPixelSize);
    /// The picture reduced to `width` × `height` (each at most its own), every pixel the average of those it covers.
    static platform::BitmapImage scaledDown(const platform::BitmapImage& picture, std::uint32_t width,
                                            std::uint32_t height);
    /// The stored picture turned upright for an EXIF orientation (1 to 8; any other leaves it as it is).
    static platform::BitmapImage oriented(const platform::BitmapImage& picture, int orientation);
};
