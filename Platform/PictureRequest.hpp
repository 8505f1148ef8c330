#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// What the decoder program is asked to make of one file or of bytes the caller holds, as it travels to the
/// program: a short header, the path, the bytes and the expected texts.
struct PictureRequest {
    enum class Kind : std::int32_t {
        /// The picture in its stored orientation, fitted within `size` pixels; else libheif's picture, upright.
        reader,
        /// The upright picture (the EXIF orientation applied, or libheif's), fitted within `size` pixels (0: whole).
        upright,
        /// The upright picture at least `size` pixels on its shorter side where the file has that many.
        covering,
        /// The raw development reduced by `size` (2, 4 or 8), else the preview LibRaw finds, else the largest the
        /// image framework finds in the metadata; all upright.
        raw,
        /// The largest preview the image framework finds in the metadata, upright.
        preview,
        /// The whole picture in its stored orientation, as an image reader gives it.
        image,
        /// Whether the bytes decode as a picture within the limits; the answer holds no pixels.
        check,
        /// A PNG entry of the desktop's thumbnail cache, whole, when its text chunks hold `texts`.
        cacheEntry,
    };

    Kind kind = Kind::reader;
    int size = 0;
    /// The most a decoded picture may take, in MiB (at four bytes a pixel).
    int allocationMegabytes = 256;
    /// The file to read; empty when `bytes` are the input.
    std::filesystem::path file;
    std::string bytes;
    /// Text chunks (key, value) a cache entry must hold.
    std::vector<std::pair<std::string, std::string>> texts;

    static constexpr std::size_t maxBytes = std::size_t{512} << 20;
    /// The most pixels a picture may declare for the decoder to decode it, whatever its format (2^27, a picture of
    /// 134 megapixels, as platform::BitmapImage decodes JPEG pictures): one that declares more is refused by its
    /// declared size before any of it is decoded.
    static constexpr std::int64_t maxDeclaredPixels = std::int64_t{1} << 27;
    /// Whether a picture declaring `width` × `height` pixels is refused so.
    static bool declaresTooMany(std::int64_t width, std::int64_t height);

    /// A request about a file.
    static PictureRequest ofFile(Kind kind, int size, std::filesystem::path file);
    /// A request about bytes the caller holds.
    static PictureRequest ofBytes(Kind kind, int size, std::string bytes);

    /// The request as the program reads it.
    std::string encoded() const;
    /// The length of the whole request whose header starts `head`, once the header is there; none for a header
    /// that is no request's.
    static std::optional<std::size_t> encodedLength(std::string_view head);
    static constexpr std::size_t headerLength = 32;
    /// The request encoded in `bytes`; none when they are not one whole request.
    static std::optional<PictureRequest> fromEncoded(std::string_view bytes);
};

} // namespace platform
