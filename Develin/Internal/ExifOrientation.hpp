#pragma once

#include "Develin/RGBBitmap.hpp"

#include <cstdint>
#include <span>

namespace develin {

/// The orientation code (1 to 8) in the first directory of an Exif TIFF block (the bytes after "Exif\0\0");
/// 1 when the block is damaged or holds none.
std::uint16_t exifOrientation(std::span<const std::uint8_t> tiff);

/// The picture as it is displayed when stored with the given orientation code (codes outside 1 to 8 keep it).
RGBBitmap orientedBitmap(const RGBBitmap& stored, std::uint16_t orientation);

} // namespace develin
