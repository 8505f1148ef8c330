#include "Glimmer/Decoder/Module/PictureDecoding.hpp"

#include "Develin/LibRawUtility.hpp"
#include "Lumora/Kestrel/Core/DecodedPicture.hpp"
#include "Lumora/Kestrel/Core/ImageReading.hpp"
#include "Lumora/Kestrel/Imaging/EmbeddedPreview.hpp"
#include "Lumora/Kestrel/Imaging/ImageFile.hpp"
#include "Lumora/Kestrel/Imaging/ImageThumbailer.hpp"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using platform::PictureAnswer;
using platform::PictureRequest;
using Form = DecodedPicture::Form;

/// A device reading the bytes, which outlive it.
std::unique_ptr<QIODevice> deviceOf(const QByteArray& bytes) {
    auto device = std::make_unique<QBuffer>();
    device->setData(bytes);
    device->open(QIODevice::ReadOnly);
    return device;
}

/// The bitmap as an image; a null one when its size and bytes do not agree.
QImage imageOf(const RGBBitmap& bitmap) {
    if (bitmap.width == 0 || bitmap.height == 0 || bitmap.stride < std::size_t{bitmap.width} * 3 ||
        bitmap.pixels.size() < bitmap.stride * bitmap.height)
        return {};
    return QImage(bitmap.pixels.data(), static_cast<int>(bitmap.width), static_cast<int>(bitmap.height),
                  static_cast<qsizetype>(bitmap.stride), QImage::Format_RGB888)
        .copy();
}

PictureAnswer answer(const std::optional<QImage>& picture, Form form, QSize fullSize = {}) {
    if (!picture || picture->isNull())
        return {};
    return DecodedPicture{*picture, form, fullSize}.answer();
}

PictureAnswer tooLarge(QSize size) {
    PictureAnswer answer;
    answer.status = PictureAnswer::Status::tooLarge;
    answer.fullWidth = std::max(0, size.width());
    answer.fullHeight = std::max(0, size.height());
    return answer;
}

bool fitsAllocation(QSize size) {
    return std::int64_t{size.width()} * size.height() * 4 <= std::int64_t{QImageReader::allocationLimit()} << 20;
}

/// Whether the header declares more pixels than the decoder takes of any format: a reader that decodes a picture
/// reduced as it goes (a PNG's) would spend its whole time on one.
bool declaresTooMany(QSize size) {
    return PictureRequest::declaresTooMany(size.width(), size.height());
}

PictureAnswer readerPicture(const QByteArray& bytes, int size) {
    ImageFile image(deviceOf(bytes));
    if (const auto& header = image.header(); header && declaresTooMany(header->pixelSize))
        return tooLarge(header->pixelSize);
    auto device = deviceOf(bytes);
    if (auto picture = ImageThumbailer(size).thumbnail(*device); picture && !picture->isNull())
        return answer(picture, Form::stored);
    return answer(image.upright({size}), Form::upright);
}

/// The upright picture and the full displayed size, the picture fitted within `size` (0: whole) or, when
/// `covering`, at least `size` on its shorter side; no pixels when only the header reads.
PictureAnswer uprightPicture(const QByteArray& bytes, int size, bool covering) {
    ImageFile image(deviceOf(bytes));
    const auto& header = image.header();
    if (!header)
        return {};
    if (declaresTooMany(header->pixelSize))
        return tooLarge(header->orientedSize());
    ThumbnailOptions options;
    if (covering) {
        const QSize pixels = header->pixelSize;
        const int shorter = std::max(1, std::min(pixels.width(), pixels.height()));
        const int longer = std::max(pixels.width(), pixels.height());
        options.maxPixelSize = std::max(1, static_cast<int>(std::ceil(static_cast<double>(size) * longer / shorter)));
    } else if (size > 0) {
        options.maxPixelSize = size;
    }
    return DecodedPicture{image.upright(options).value_or(QImage()), Form::upright, header->orientedSize()}.answer();
}

PictureAnswer previewOf(std::string_view bytes) {
    const auto preview = EmbeddedPreview::of(bytes);
    return preview ? answer(preview->upright(), Form::preview) : PictureAnswer();
}

/// The development, else a preview the file holds; no pixels but the size when LibRaw opens the file but neither
/// decodes.
PictureAnswer rawPicture(std::string_view bytes, int reduction) {
    const PixelSize dimension = LibRawUtility::imageDimensionFromData(bytes);
    const QSize fullSize(static_cast<int>(dimension.width), static_cast<int>(dimension.height));
    const auto develop = reduction == 2   ? &LibRawUtility::preview2FromData
                         : reduction == 4 ? &LibRawUtility::preview4FromData
                                          : &LibRawUtility::preview8FromData;
    if (!PictureRequest::declaresTooMany(dimension.width, dimension.height))
        if (const auto bitmap = develop(bytes))
            if (auto picture = answer(imageOf(*bitmap), Form::developed, fullSize);
                picture.status == PictureAnswer::Status::picture)
                return picture;
    if (const auto bitmap = LibRawUtility::embeddedPreviewFromData(bytes))
        if (auto picture = answer(imageOf(*bitmap), Form::preview, fullSize);
            picture.status == PictureAnswer::Status::picture)
            return picture;
    if (auto picture = previewOf(bytes); picture.status == PictureAnswer::Status::picture) {
        picture.fullWidth = std::max(0, fullSize.width());
        picture.fullHeight = std::max(0, fullSize.height());
        return picture;
    }
    if (fullSize.isEmpty())
        return {};
    return DecodedPicture{QImage(), Form::developed, fullSize}.answer();
}

/// The whole picture as an image reader gives it, or for a check only whether it decodes.
PictureAnswer wholePicture(const QByteArray& bytes, bool checks) {
    auto device = deviceOf(bytes);
    QImageReader reader(device.get());
    keepStoredOrientation(reader);
    const QSize size = reader.size();
    if (size.isValid() && (declaresTooMany(size) || !fitsAllocation(size)))
        return tooLarge(size);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return checks ? DecodedPicture{QImage(), Form::stored, {}}.answer() : answer(image, Form::stored);
}

/// The cache entry when it is a PNG of at most `maxSide` pixels a side whose text chunks hold the texts.
PictureAnswer cacheEntry(const QByteArray& bytes, const PictureRequest& request) {
    auto device = deviceOf(bytes);
    QImageReader reader(device.get(), "png");
    const QSize side = reader.size();
    if (!side.isValid() || side.width() > request.size || side.height() > request.size)
        return {};
    // The reader gives the entry's text chunks only with the image.
    const QImage image = reader.read();
    for (const auto& [key, value] : request.texts)
        if (image.text(QString::fromStdString(key)) != QString::fromStdString(value))
            return {};
    return answer(image, Form::stored);
}

} // namespace

PictureAnswer PictureDecoding::answer(const PictureRequest& request, std::string_view bytes) {
    QImageReader::setAllocationLimit(request.allocationMegabytes);
    const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    switch (request.kind) {
    case PictureRequest::Kind::reader:
        return readerPicture(data, request.size);
    case PictureRequest::Kind::upright:
        return uprightPicture(data, request.size, false);
    case PictureRequest::Kind::covering:
        return uprightPicture(data, request.size, true);
    case PictureRequest::Kind::raw:
        return rawPicture(bytes, request.size);
    case PictureRequest::Kind::preview:
        return previewOf(bytes);
    case PictureRequest::Kind::image:
        return wholePicture(data, false);
    case PictureRequest::Kind::check:
        return wholePicture(data, true);
    case PictureRequest::Kind::cacheEntry:
        return cacheEntry(data, request);
    }
    return {};
}
