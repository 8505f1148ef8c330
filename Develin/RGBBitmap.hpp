#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// A picture of 8-bit RGB pixels, row after row, each row `stride` bytes long (width × 3 here).
/// It owns its bytes, so it stays valid however long after the decoder that made it returned.
struct RGBBitmap {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::size_t stride = 0;
    std::vector<std::uint8_t> pixels;

    /// The three bytes of pixel (x, y); both must be inside the picture.
    const std::uint8_t* pixel(std::uint32_t x, std::uint32_t y) const { return pixels.data() + y * stride + x * 3; }
    std::uint8_t* pixel(std::uint32_t x, std::uint32_t y) { return pixels.data() + y * stride + x * 3; }

    friend bool operator==(const RGBBitmap&, const RGBBitmap&) = default;
};
