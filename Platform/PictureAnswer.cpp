/*
 * Turns a picture answer into bytes and back: a fixed header copied as raw memory, then the pixel
 * rows. Both decoding functions go through answerHeaderOf, which checks every header field, so the
 * length arithmetic after it works on bounded, non-negative numbers. A reader can take the header
 * first, ask pixelLength how much follows, and pass header and pixels together to fromEncoded.
 */
#include "Platform/PictureAnswer.hpp"

#include <array>
#include <cstring>

namespace platform {

namespace {

constexpr std::array<char, 4> answerMagic{'L', 'D', 'P', '2'};

/// The header, in the machine's own byte order: the answer never leaves it.
struct AnswerHeader {
    std::array<char, 4> answerMagic;
    std::int32_t status;
    std::int32_t form;
    std::int32_t format;
    std::int32_t width;
    std::int32_t height;
    std::int32_t bytesPerLine;
    std::int32_t fullWidth;
    std::int32_t fullHeight;
};
// The struct is copied byte for byte, so its nine 4-byte fields must fill exactly the 36 bytes
// that callers read as a header, without padding.
static_assert(sizeof(AnswerHeader) == PictureAnswer::headerLength);

int bytesPerPixel(PictureAnswer::Format format) {
    switch (format) {
    case PictureAnswer::Format::rgb888:
        return 3;
    case PictureAnswer::Format::grey8:
        return 1;
    case PictureAnswer::Format::none:
        return 0;
    default:
        return 4;
    }
}

std::optional<AnswerHeader> answerHeaderOf(std::string_view bytes) {
    AnswerHeader header{};
    if (bytes.size() < sizeof header)
        return std::nullopt;
    // Copied into a local because the bytes need not be aligned for the struct.
    std::memcpy(&header, bytes.data(), sizeof header);
    // The range checks come before the casts to the enums; a new last enumerator must replace the
    // bound used here.
    if (header.answerMagic != answerMagic || header.status < 0 ||
        header.status > static_cast<int>(PictureAnswer::Status::tooLarge) || header.form < 0 ||
        header.form > static_cast<int>(PictureAnswer::Form::preview) || header.format < 0 ||
        header.format > static_cast<int>(PictureAnswer::Format::rgba8888) || header.fullWidth < 0 ||
        header.fullHeight < 0)
        return std::nullopt;
    const auto format = static_cast<PictureAnswer::Format>(header.format);
    // An answer without pixels must have zero dimensions, which makes its pixel length 0; the full
    // size may still be set.
    if (format == PictureAnswer::Format::none)
        return header.width == 0 && header.height == 0 && header.bytesPerLine == 0 ? std::optional(header)
                                                                                   : std::nullopt;
    // Rows may be padded but not short: 5 pixels of rgb888 need at least 15 bytes, so 16 passes.
    // The 64-bit product keeps a huge width from overflowing. A line of 65536 bytes times 32768
    // rows just reaches the limit and passes.
    if (header.status != static_cast<int>(PictureAnswer::Status::picture) || header.width <= 0 || header.height <= 0 ||
        std::int64_t{header.bytesPerLine} < std::int64_t{header.width} * bytesPerPixel(format) ||
        std::size_t(header.bytesPerLine) * std::size_t(header.height) > PictureAnswer::maxPixelBytes)
        return std::nullopt;
    return header;
}

} // namespace

// The pixels must hold exactly bytesPerLine × height bytes, or fromEncoded refuses the result.
// Without a format, dimensions and pixels are left out whatever the fields say.
std::string PictureAnswer::encoded() const {
    const bool carries = format != Format::none;
    const AnswerHeader header{answerMagic,
                              static_cast<std::int32_t>(status),
                              static_cast<std::int32_t>(form),
                              static_cast<std::int32_t>(format),
                              carries ? width : 0,
                              carries ? height : 0,
                              carries ? bytesPerLine : 0,
                              fullWidth,
                              fullHeight};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    if (carries)
        bytes.append(pixels);
    return bytes;
}

std::optional<std::size_t> PictureAnswer::pixelLength(std::string_view head) {
    const auto header = answerHeaderOf(head);
    if (!header)
        return std::nullopt;
    return std::size_t(header->bytesPerLine) * std::size_t(header->height);
}

std::optional<PictureAnswer> PictureAnswer::fromEncoded(std::string_view bytes) {
    const auto header = answerHeaderOf(bytes);
    // Missing and surplus bytes are both refused: 2 rows of 16 bytes need exactly 36 + 32 = 68.
    if (!header || bytes.size() != sizeof(AnswerHeader) + *pixelLength(bytes))
        return std::nullopt;
    PictureAnswer answer;
    answer.status = static_cast<Status>(header->status);
    answer.form = static_cast<Form>(header->form);
    answer.format = static_cast<Format>(header->format);
    answer.width = header->width;
    answer.height = header->height;
    answer.bytesPerLine = header->bytesPerLine;
    answer.fullWidth = header->fullWidth;
    answer.fullHeight = header->fullHeight;
    answer.pixels = std::string(bytes.substr(sizeof(AnswerHeader)));
    return answer;
}

} // namespace platform
