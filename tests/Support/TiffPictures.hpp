#pragma once

#include "Support/TiffWriter.hpp"

#include <cstdint>
#include <filesystem>
#include <string>

namespace testsupport {

// TIFF pictures for the tests that check a file's picture survives an edit of its tags.

/// The directory of a picture of 8-bit samples in one strip of all its rows.
TiffDirectory tiffPicture(std::uint32_t width, std::uint32_t height, std::uint16_t samples, std::uint16_t compression,
                          std::uint16_t photometric);

/// A grey picture of 160 by 120 pixels in one PackBits strip, each row as literal runs of a gradient.
std::string packBitsTiff();

/// The tags of IFD0 that say how its picture is stored, as the tool prints them.
std::string pictureLayout(const std::filesystem::path& file);

} // namespace testsupport
