#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace develin {

/// How many bytes of its strips or tiles the image directory of a TIFF-structured file (directories chained from
/// the first one and their sub-directories) stores inside the file, for the directory whose data starts at
/// `dataOffset` (its first strip or tile, or, for several tiles, the list of their offsets, as LibRaw notes it);
/// none when the data is no TIFF or no directory's data starts there.
std::optional<std::uint64_t> storedTiffImageBytes(std::string_view data, std::uint64_t dataOffset);

} // namespace develin
