#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace develintest {

/// Encodes 8-bit RGB pixels (rows of width × 3 bytes) as a baseline JPEG at high quality.
std::string encodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgb);

} // namespace develintest
