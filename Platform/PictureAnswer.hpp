#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What the decoder program answers to one request, as it travels back: a short header and the pixels row after
/// row. `nothing` and `tooLarge` carry the full size where the decoder knows it, and no pixels.
struct PictureAnswer {
    enum class Status : std::int32_t {
        picture,  ///< the picture, or for a check the word that the bytes decode
        nothing,  ///< the input gives no picture of the kind asked
        tooLarge, ///< the picture would take more than the request's allocation limit
    };
    enum class Form : std::int32_t {
        stored,    ///< in the file's stored pixel orientation
        upright,   ///< turned as the file says
        developed, ///< a raw development, upright
        preview,   ///< a preview the file holds, upright
    };
    /// How the pixels are laid out: `rgb32` and `argb32` are 32-bit words 0xAARRGGBB in the machine's byte order.
    enum class Format : std::int32_t { none, rgb888, grey8, rgb32, argb32, argb32Premultiplied, rgba8888 };

    Status status = Status::nothing;
    Form form = Form::stored;
    Format format = Format::none;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    int fullWidth = 0;
    int fullHeight = 0;
    std::string pixels;

    static constexpr std::size_t headerLength = 36;
    /// The most pixels an answer carries.
    static constexpr std::size_t maxPixelBytes = std::size_t{1} << 31;

    /// The answer as the program writes it.
    std::string encoded() const;
    /// The length of the pixels that follow the header `head`; none for a header that is no answer's.
    static std::optional<std::size_t> pixelLength(std::string_view head);
    /// The answer in `bytes` (a header and its pixels); none when they are not one whole answer.
    static std::optional<PictureAnswer> fromEncoded(std::string_view bytes);
};

} // namespace platform
