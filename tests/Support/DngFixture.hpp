#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

/// What a test DNG holds: a 16-bit RGGB mosaic (or a monochrome linear image) of the given size and, optionally,
/// a thumbnail.
struct DngFixture {
    enum class Thumbnail { none, bitmap, jpeg };

    std::uint32_t width = 64;
    std::uint32_t height = 48;
    std::uint16_t orientation = 1;    ///< the TIFF orientation code
    bool monochrome = false;          ///< one linear sample per pixel instead of the colour mosaic
    std::uint32_t writtenRows = 0;    ///< rows of image data actually stored (0: all); fewer make a damaged file
    std::uint16_t compression = 1;    ///< the mosaic's TIFF compression code
    std::string storedData;           ///< when not empty, stored as the mosaic's data instead of its samples
    bool tiled = false;               ///< the mosaic's data as one tile of the image's size instead of a strip
    bool thumbnailBytesFirst = false; ///< the thumbnail's bytes before the mosaic's, as cameras write them
    Thumbnail thumbnail = Thumbnail::none;
    std::uint32_t thumbnailWidth = 16; ///< of either thumbnail (a JPEG thumbnail must be encoded at this size)
    std::uint32_t thumbnailHeight = 12;
    std::string jpegThumbnail; ///< the JPEG bytes of a JPEG thumbnail; a bitmap one shows quadrants()
};

/// The bytes of a small CFA DNG: the mosaic in the first directory, the thumbnail in the second.
/// The mosaic is a smooth colour gradient, so that every region of the developed image differs from its neighbours.
std::string makeDng(const DngFixture& fixture);

/// The bytes of a NEF holding what a NIKON D70 stores for its full-size picture (3040 × 2014, Nikon compression),
/// but with `data` as the picture's strip, followed by `padding` zero bytes, as other parts of a file follow it.
std::string makeNikonRaw(const std::string& data, std::size_t padding);

} // namespace testsupport
