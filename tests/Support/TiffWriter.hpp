#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

/// Where the image data of the directories goes.
enum class TiffDataPlacement {
    afterEachDirectory, ///< each directory's strip right after its values
    reversedAtEnd,      ///< after all directories, the last directory's first
};

/// One image file directory of a little-endian TIFF: its tags and the bytes of its single strip.
class TiffDirectory {
public:
    void bytes(std::uint16_t tag, const std::vector<std::uint8_t>& values);
    void ascii(std::uint16_t tag, const std::string& text);
    void shorts(std::uint16_t tag, const std::vector<std::uint16_t>& values);
    void longs(std::uint16_t tag, const std::vector<std::uint32_t>& values);
    void rationals(std::uint16_t tag, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& values);
    void signedRationals(std::uint16_t tag, const std::vector<std::pair<std::int32_t, std::int32_t>>& values);

    /// The image data; StripOffsets and StripByteCounts are added by the writer, or, with a tile size, TileWidth,
    /// TileLength, TileOffsets and TileByteCounts: the data is then the one tile.
    std::string strip;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> tile;
    /// The bytes of a JPEG that JPEGInterchangeFormat and JPEGInterchangeFormatLength, added by the writer, point to
    /// (the EXIF thumbnail's tags), placed as the strip is.
    std::string jpeg;

private:
    friend std::string writeTiff(const std::vector<TiffDirectory>& directories, TiffDataPlacement placement);
    struct Entry {
        std::uint16_t tag;
        std::uint16_t type;
        std::uint32_t count;
        std::string value;
    };
    void add(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::string value);
    std::vector<Entry> entries_;
};

/// The directory of a 1x1 8-bit grey picture, with its one-byte strip.
TiffDirectory greyPixelDirectory();

/// A little-endian TIFF whose directories are chained in the given order, each followed by its values, and their
/// image data placed as asked.
std::string writeTiff(const std::vector<TiffDirectory>& directories,
                      TiffDataPlacement placement = TiffDataPlacement::afterEachDirectory);

} // namespace testsupport
