/*
 * Decodes images from bytes or files through the decoder program, and encodes, draws and turns
 * images in this process. A file is read into memory and then takes the same path as bytes, so the
 * request's size limit holds for both. Orientations are the Exif numbers 1 to 8.
 */
#include "Lumora/Kestrel/Core/KestrelImage.hpp"

#include "Lumora/Kestrel/Core/IsolatedDecoder.hpp"

#include "Lumora/Kestrel/Core/ImageReading.hpp"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>

namespace {

QImage rotated(const QImage& image, int degrees) {
    return image.transformed(QTransform().rotate(degrees));
}

} // namespace

std::optional<QImage> KestrelImage::image(const std::string& data) {
    return decoding(data).image;
}

std::optional<QImage> KestrelImage::image(const std::filesystem::path& file, std::uintmax_t maximumBytes) {
    return decoding(file, maximumBytes).image;
}

KestrelImage::Decoding KestrelImage::decoding(const std::string& data) {
    if (data.empty() || data.size() > platform::PictureRequest::maxBytes)
        return {};
    auto outcome =
        IsolatedDecoder::attempt(platform::PictureRequest::ofBytes(platform::PictureRequest::Kind::image, 0, data));
    // The decoder may know the file's kind yet decode nothing, which gives a null picture; that
    // counts as no image here.
    if (!outcome.decoded || outcome.decoded->picture.isNull())
        return {std::nullopt, outcome.failure};
    return {std::move(outcome.decoded->picture), outcome.failure};
}

KestrelImage::Decoding KestrelImage::decoding(const std::filesystem::path& file, std::uintmax_t maximumBytes) {
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    // Opening a directory for reading can succeed on some systems, so it is ruled out separately.
    if (!stream || std::filesystem::is_directory(file, error))
        return {};
    // One byte beyond the limit tells a file that is too large, whatever it grew to since it was looked at.
    std::string data;
    std::array<char, 65536> chunk{};
    // Memory stays within one chunk of the limit: with a limit of 100000 bytes, the second read
    // reaches 131072, the loop ends and the file is refused below.
    while (stream && data.size() <= maximumBytes) {
        stream.read(chunk.data(), chunk.size());
        data.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
    }
    // Only the bad bit marks a read error; a short last read sets the end and fail bits, which is
    // the normal way out of the loop.
    if (stream.bad() || data.size() > maximumBytes)
        return {};
    return decoding(data);
}

std::optional<std::string> KestrelImage::jpegData(const QImage& image, double quality) {
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Quality runs from 0 to 1 and is clamped to that range, so 0.85 becomes 85 and 3 becomes 100.
    writer.setQuality(static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100)));
    // JPEG has no alpha channel, so it is dropped before writing.
    if (!writer.write(image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image))
        return std::nullopt;
    return bytes.toStdString();
}

std::optional<QImage> KestrelImage::rgbaDraw(int width, int height, const std::function<bool(QImage&)>& routine) {
    if (width <= 0 || height <= 0)
        return std::nullopt;
    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull())
        return std::nullopt;
    // A new QImage has uninitialised pixels; the fill gives the routine a clear canvas.
    image.fill(Qt::transparent);
    if (!routine(image))
        return std::nullopt;
    return image;
}

// Values outside 2 to 8 leave the image as it is. In 5 and 7 the mirroring must come before the
// turn: with the steps exchanged, each would give the other's result.
QImage KestrelImage::oriented(const QImage& image, int orientation) {
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return rotated(image, 180);
    case 4:
        return image.mirrored(false, true);
    case 5:
        return rotated(image.mirrored(true, false), 270);
    case 6:
        return rotated(image, 90);
    case 7:
        return rotated(image.mirrored(true, false), 90);
    case 8:
        return rotated(image, 270);
    default:
        return image;
    }
}

// 5 and 7 undo themselves although they contain a quarter turn, because together with the
// mirroring it is a reflection about a diagonal.
QImage KestrelImage::unoriented(const QImage& image, int orientation) {
    // Every turn but the two quarter turns undoes itself.
    if (orientation == 6)
        return oriented(image, 8);
    if (orientation == 8)
        return oriented(image, 6);
    return oriented(image, orientation);
}
