#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace develintest {

/// Encodes 8-bit RGB pixels (rows of width × 3 bytes) as a baseline JPEG at high quality.
std::string encodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgb);

/// A picture of four flat quadrants: red top left, green top right, blue bottom left, white bottom right.
std::vector<std::uint8_t> quadrants(int width, int height);

} // namespace develintest
