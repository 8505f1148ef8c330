#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A decoded picture of 8-bit samples, `components` per pixel (1 for grey, 3 for RGB), rows packed one after the
/// other. Made from encoded bytes and turned back into JPEG bytes.
struct BitmapImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int components = 3;
    std::vector<std::uint8_t> pixels;

    /// What the header of JPEG bytes says: the size, and the EXIF block of its APP1 segment (empty when none).
    struct JpegHeader {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::string exif;
    };

    /// The picture of JPEG bytes; none for bytes that are no JPEG, or a picture of more than 2^27 pixels. With
    /// `warnings`, it is given how many warnings the decoder had (corrupt or missing scan data). With a least size,
    /// the picture is decoded reduced by a half, a quarter or an eighth where it stays at least that large.
    static std::optional<BitmapImage> fromData(std::string_view bytes, int* warnings = nullptr,
                                               std::uint32_t leastWidth = 0, std::uint32_t leastHeight = 0);
    /// The header of JPEG bytes; none for bytes that are no JPEG.
    static std::optional<JpegHeader> jpegHeader(std::string_view bytes);
    /// The picture as baseline JPEG at a quality from 1 to 100; none for an empty picture or one whose pixels do not
    /// fill its size.
    std::optional<std::string> jpegData(int quality = 90) const;

    friend bool operator==(const BitmapImage&, const BitmapImage&) = default;
};

} // namespace platform
