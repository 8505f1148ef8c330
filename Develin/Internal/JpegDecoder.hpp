#pragma once

#include "Develin/RGBBitmap.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace develin {

/// Decodes a JPEG held in memory at its full size into 8-bit RGB, turned by the orientation in its Exif block
/// unless `asStored`; nothing when the bytes are no JPEG libjpeg can decode to RGB, or when it is implausibly large.
std::optional<RGBBitmap> decodeJpeg(const std::uint8_t* bytes, std::size_t size, bool asStored = false);

} // namespace develin
