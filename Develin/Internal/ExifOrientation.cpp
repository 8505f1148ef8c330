/*
 * Finds the orientation code in a TIFF block and redraws a bitmap upright for such a code. The
 * parser checks each offset against the block before reading and falls back to 1, for which the
 * redrawing returns a plain copy.
 */
#include "Develin/Internal/ExifOrientation.hpp"

#include <cstddef>

namespace develin {

namespace {

constexpr std::uint16_t orientationTag = 0x0112;
constexpr std::uint16_t shortType = 3;
constexpr std::size_t entrySize = 12;

/// Reads 16- and 32-bit values in the byte order of one TIFF block; the caller checks the offsets.
struct TiffReader {
    std::span<const std::uint8_t> bytes;
    bool bigEndian = false;

    // Takes the most significant byte first, whichever end it is stored at: 0x0112 is 01 12 in
    // big-endian order, and 12 01 in little-endian order is read from its last byte back.
    std::uint32_t read(std::size_t offset, std::size_t length) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint32_t byte = bytes[offset + (bigEndian ? i : length - 1 - i)];
            value = (value << 8) | byte;
        }
        return value;
    }
    std::uint16_t read16(std::size_t offset) const { return static_cast<std::uint16_t>(read(offset, 2)); }
    std::uint32_t read32(std::size_t offset) const { return read(offset, 4); }
};

} // namespace

std::uint16_t exifOrientation(std::span<const std::uint8_t> tiff) {
    if (tiff.size() < 8)
        return 1;
    TiffReader reader{tiff};
    if (tiff[0] == 'M' && tiff[1] == 'M')
        reader.bigEndian = true;
    else if (tiff[0] != 'I' || tiff[1] != 'I')
        return 1;
    if (reader.read16(2) != 42)
        return 1;
    const std::size_t directory = reader.read32(4);
    // The first test must come first: with a directory past the end, the unsigned subtraction
    // would wrap to a huge number.
    if (directory > tiff.size() || tiff.size() - directory < 2)
        return 1;
    const std::size_t count = reader.read16(directory);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = directory + 2 + i * entrySize;
        // A directory cut short ends the search, whatever its count claims.
        if (entry > tiff.size() || tiff.size() - entry < entrySize)
            break;
        if (reader.read16(entry) != orientationTag)
            continue;
        // A 16-bit value sits in the first two bytes of the four-byte value field in either byte
        // order, so it is not read as 32 bits.
        const std::uint16_t value = reader.read16(entry + 8);
        // The first orientation entry decides; if it is malformed, later ones are not tried.
        if (reader.read16(entry + 2) != shortType || reader.read32(entry + 4) < 1 || value < 1 || value > 8)
            return 1;
        return value;
    }
    return 1;
}

RGBBitmap orientedBitmap(const RGBBitmap& stored, std::uint16_t orientation) {
    if (orientation < 2 || orientation > 8)
        return stored;
    const std::uint32_t w = stored.width;
    const std::uint32_t h = stored.height;
    // Every code is a transposition or none, then a mirroring of the stored columns, of its rows, or both.
    const bool quarterTurn = orientation >= 5;
    const bool mirrorColumns = orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
    const bool mirrorRows = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
    RGBBitmap shown;
    shown.width = quarterTurn ? h : w;
    shown.height = quarterTurn ? w : h;
    shown.stride = std::size_t{shown.width} * 3;
    shown.pixels.resize(shown.stride * shown.height);
    for (std::uint32_t y = 0; y < shown.height; ++y)
        for (std::uint32_t x = 0; x < shown.width; ++x) {
            // Works backwards from the shown pixel to the stored one, undoing the transposition,
            // then the mirroring. With code 6 and a stored picture 4 wide and 3 high, the shown
            // one is 3 by 4, and its pixel (0, 0) comes from stored (0, 2), the bottom left
            // corner.
            const std::uint32_t u = quarterTurn ? y : x;
            const std::uint32_t v = quarterTurn ? x : y;
            const std::uint8_t* from = stored.pixel(mirrorColumns ? w - 1 - u : u, mirrorRows ? h - 1 - v : v);
            std::uint8_t* to = shown.pixel(x, y);
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    return shown;
}

} // namespace develin
