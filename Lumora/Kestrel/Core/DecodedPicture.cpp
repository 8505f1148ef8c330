/*
 * Converts between a QImage and the flat answer that carries a picture out of the decoder program.
 * Both directions look the pixel format up in one table, so a pair added there works both ways.
 * fromAnswer reads a picture status with format none as a DecodedPicture whose image is null, and
 * keeps the empty optional for other statuses and for pixels it cannot take.
 */
#include "Lumora/Kestrel/Core/DecodedPicture.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Format = platform::PictureAnswer::Format;

constexpr std::array<std::pair<Format, QImage::Format>, 6> formats{{
    {Format::rgb888, QImage::Format_RGB888},
    {Format::grey8, QImage::Format_Grayscale8},
    {Format::rgb32, QImage::Format_RGB32},
    {Format::argb32, QImage::Format_ARGB32},
    {Format::argb32Premultiplied, QImage::Format_ARGB32_Premultiplied},
    {Format::rgba8888, QImage::Format_RGBA8888},
}};

} // namespace

platform::PictureAnswer DecodedPicture::answer() const {
    platform::PictureAnswer answer;
    answer.status = platform::PictureAnswer::Status::picture;
    answer.form = form;
    // An unset QSize has sides of -1, which become 0 here. It comes back from fromAnswer as 0 by
    // 0, which Qt calls valid but empty, so test it with isEmpty.
    answer.fullWidth = std::max(0, fullSize.width());
    answer.fullHeight = std::max(0, fullSize.height());
    if (picture.isNull())
        return answer;
    QImage image = picture;
    const auto carried =
        std::find_if(formats.begin(), formats.end(), [&](const auto& pair) { return pair.second == image.format(); });
    // Formats outside the table, such as indexed ones, become a 32-bit format that keeps alpha if
    // there is any. Both targets must stay in the table, or the lookup below finds no format for
    // the converted image.
    if (carried == formats.end())
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (const auto& [wire, qt] : formats)
        if (qt == image.format())
            answer.format = wire;
    answer.width = image.width();
    answer.height = image.height();
    // The stride counts the padding at the end of each row: 5 pixels of RGB888 take 15 bytes, but
    // Qt aligns the row to 16.
    answer.bytesPerLine = static_cast<int>(image.bytesPerLine());
    answer.pixels.assign(reinterpret_cast<const char*>(image.constBits()),
                         static_cast<std::size_t>(image.sizeInBytes()));
    return answer;
}

std::optional<DecodedPicture> DecodedPicture::fromAnswer(const platform::PictureAnswer& answer) {
    if (answer.status != platform::PictureAnswer::Status::picture)
        return std::nullopt;
    DecodedPicture decoded;
    decoded.form = answer.form;
    decoded.fullSize = QSize(answer.fullWidth, answer.fullHeight);
    if (answer.format == Format::none)
        return decoded;
    const auto carried =
        std::find_if(formats.begin(), formats.end(), [&](const auto& pair) { return pair.first == answer.format; });
    if (carried == formats.end())
        return std::nullopt;
    QImage image(answer.width, answer.height, carried->second);
    if (image.isNull())
        return std::nullopt;
    // The strides of the answer and of the new image may differ, so rows are copied one at a time
    // at the shorter length: 15 bytes for strides of 15 and 16.
    const std::size_t row = std::min<std::size_t>(static_cast<std::size_t>(image.bytesPerLine()),
                                                  static_cast<std::size_t>(answer.bytesPerLine));
    for (int y = 0; y < answer.height; ++y)
        std::copy_n(answer.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(answer.bytesPerLine),
                    row, reinterpret_cast<char*>(image.scanLine(y)));
    decoded.picture = std::move(image);
    return decoded;
}
