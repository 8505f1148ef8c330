/*
 * The tests write small Exif blocks byte by byte and compare the orientation read from them with
 * the code put in. Variants of one good block, each damaged in its own way, must fall back to 1.
 * Turning pixels is tested apart from parsing: a lettered picture goes through orientedBitmap and
 * comes back as text.
 */
#include "Develin/Internal/ExifOrientation.hpp"

#include <gtest/gtest.h>

#include <string>

using develin::exifOrientation;
using develin::orientedBitmap;

namespace {

// The span borrows the string's bytes, so the string must outlive it; a temporary argument lasts
// until the full expression ends.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// An Exif TIFF block whose first directory holds one entry.
std::string block(bool bigEndian, std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint16_t value) {
    auto put16 = [bigEndian](std::string& out, std::uint16_t v) {
        const char high = static_cast<char>(v >> 8), low = static_cast<char>(v & 0xff);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    // Orders the halves, then put16 orders the bytes in each: 8 becomes 08 00 00 00 or,
    // big-endian, 00 00 00 08.
    auto put32 = [&](std::string& out, std::uint32_t v) {
        put16(out, static_cast<std::uint16_t>(bigEndian ? v >> 16 : v & 0xffff));
        put16(out, static_cast<std::uint16_t>(bigEndian ? v & 0xffff : v >> 16));
    };
    std::string out = bigEndian ? "MM" : "II";
    put16(out, 42);
    put32(out, 8);
    put16(out, 1);
    put16(out, tag);
    put16(out, type);
    put32(out, count);
    put16(out, value);
    // The value field is four bytes wide, so two bytes pad the 16-bit value. With the closing zero
    // offset the block takes 26 bytes.
    put16(out, 0);
    put32(out, 0);
    return out;
}

TEST(ExifOrientation, ReadsTheCodeInEitherByteOrder) {
    for (bool bigEndian : {false, true})
        for (std::uint16_t code = 1; code <= 8; ++code)
            EXPECT_EQ(exifOrientation(bytesOf(block(bigEndian, 0x0112, 3, 1, code))), code) << bigEndian;
}

TEST(ExifOrientation, DamagedBlocksGiveTheNormalOrientation) {
    using namespace std::string_literals;
    const std::string good = block(false, 0x0112, 3, 1, 6);
    std::string farDirectory = good;
    // Moves the directory offset from 8 to 240, past the block's end.
    farDirectory[4] = '\xf0';
    std::string manyEntries = good;
    manyEntries[8] = '\xff';
    manyEntries[9] = '\xff';
    // Claims 65535 entries but ends at byte 20, two short of the first entry's end.
    manyEntries.resize(good.size() - 6);
    const std::vector<std::string> damaged{
        "",
        "II*",
        "XX*\0\x08\0\0\0"s,
        block(false, 0x0112, 3, 1, 0),
        block(false, 0x0112, 3, 1, 9),
        block(false, 0x0112, 4, 1, 6),
        block(false, 0x0112, 3, 0, 6),
        block(false, 0x0113, 3, 1, 6),
        good.substr(0, good.size() - 8),
        good.substr(0, 10),
        farDirectory,
        manyEntries,
    };
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(exifOrientation(bytesOf(damaged[i])), 1) << i;
}

/// A 3 × 2 picture whose pixels hold their own position: ┌a b c┐ / └d e f┘.
RGBBitmap letters() {
    RGBBitmap bitmap{3, 2, 9, {}};
    for (char letter : std::string("abcdef"))
        bitmap.pixels.insert(bitmap.pixels.end(), 3, static_cast<std::uint8_t>(letter));
    return bitmap;
}

// Reading one channel is enough because letters() stores the same byte in all three.
std::string rows(const RGBBitmap& bitmap) {
    std::string out;
    for (std::uint32_t y = 0; y < bitmap.height; ++y) {
        if (y)
            out += '/';
        for (std::uint32_t x = 0; x < bitmap.width; ++x)
            out += static_cast<char>(bitmap.pixel(x, y)[0]);
    }
    return out;
}

TEST(ExifOrientation, TurnsAndMirrorsThePicture) {
    // Codes 5 to 8 swap width and height: for 6, the left column read upwards, "da", becomes the
    // top row.
    const std::vector<std::pair<std::uint16_t, std::string>> cases{
        {0, "abc/def"},  {1, "abc/def"},  {2, "cba/fed"},  {3, "fed/cba"},  {4, "def/abc"},
        {5, "ad/be/cf"}, {6, "da/eb/fc"}, {7, "fc/eb/da"}, {8, "cf/be/ad"}, {9, "abc/def"},
    };
    for (const auto& [code, expected] : cases) {
        const RGBBitmap shown = orientedBitmap(letters(), code);
        EXPECT_EQ(rows(shown), expected) << code;
        EXPECT_EQ(shown.stride, std::size_t{shown.width} * 3) << code;
    }
}

} // namespace
