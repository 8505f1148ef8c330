#pragma once

#include <libraw/libraw_types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace develintest {

struct FreeProcessedImage {
    void operator()(libraw_processed_image_t* image) const;
};
using ProcessedImageBuffer = std::unique_ptr<libraw_processed_image_t, FreeProcessedImage>;

/// A processed image laid out as LibRaw lays it out (8-bit samples as bytes, 16-bit ones in host order), its
/// samples given by `sample(x, y, channel)`; its byte count declares `missing` bytes fewer than its pixels take.
ProcessedImageBuffer
processedImage(std::uint16_t width, std::uint16_t height, std::uint16_t colors, std::uint16_t bits,
               const std::function<std::uint16_t(std::uint16_t, std::uint16_t, std::uint16_t)>& sample,
               std::size_t missing = 0);

/// Samples that tell a pixel's position: column, row and their sum, each modulo 256.
std::uint16_t positional(std::uint16_t x, std::uint16_t y, std::uint16_t channel);

} // namespace develintest
