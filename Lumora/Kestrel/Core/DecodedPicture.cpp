#include "Lumora/Kestrel/Core/DecodedPicture.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::array<char, 4> magic{'L', 'D', 'P', '1'};

/// The header, in the machine's own byte order: the answer never leaves it.
struct Header {
    std::array<char, 4> magic;
    std::int32_t width;
    std::int32_t height;
    std::int32_t format;
    std::int32_t bytesPerLine;
    std::int32_t form;
    std::int32_t fullWidth;
    std::int32_t fullHeight;
};

/// The formats carried as they are; any other is converted to one of them first.
bool isCarried(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB888 ||
           format == QImage::Format_RGBA8888 || format == QImage::Format_Grayscale8;
}

} // namespace

std::string DecodedPicture::encoded() const {
    QImage image = picture;
    if (!image.isNull() && !isCarried(image.format()))
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const Header header{magic,
                        image.width(),
                        image.height(),
                        static_cast<std::int32_t>(image.isNull() ? QImage::Format_Invalid : image.format()),
                        static_cast<std::int32_t>(image.isNull() ? 0 : image.bytesPerLine()),
                        static_cast<std::int32_t>(form),
                        fullSize.width(),
                        fullSize.height()};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    if (!image.isNull())
        bytes.append(reinterpret_cast<const char*>(image.constBits()), static_cast<std::size_t>(image.sizeInBytes()));
    return bytes;
}

std::optional<DecodedPicture> DecodedPicture::fromEncoded(std::string_view bytes) {
    Header header{};
    if (bytes.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    if (header.magic != magic || header.form < 0 || header.form > static_cast<int>(Form::preview))
        return std::nullopt;
    DecodedPicture decoded;
    decoded.form = static_cast<Form>(header.form);
    decoded.fullSize = QSize(header.fullWidth, header.fullHeight);
    if (header.format == QImage::Format_Invalid)
        return bytes.empty() ? std::optional(decoded) : std::nullopt;
    const auto format = static_cast<QImage::Format>(header.format);
    if (!isCarried(format) || header.width <= 0 || header.height <= 0)
        return std::nullopt;
    if (header.bytesPerLine <= 0 ||
        bytes.size() != static_cast<std::size_t>(header.bytesPerLine) * static_cast<std::size_t>(header.height))
        return std::nullopt;
    QImage image(header.width, header.height, format);
    if (image.isNull() || image.bytesPerLine() != header.bytesPerLine ||
        bytes.size() != static_cast<std::size_t>(image.sizeInBytes()))
        return std::nullopt;
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(image.bits()));
    decoded.picture = std::move(image);
    return decoded;
}
