/*
 * Opens a picture from a path or a device, first with Qt's image reader and, when that yields no
 * header, as HEIF. Construction settles which way applies: the HEIF route keeps the file's bytes
 * and a header made from libheif's size. Asking for the upright picture then decodes by that route
 * and fits the result to the requested size.
 */
#include "Lumora/Kestrel/Imaging/ImageFile.hpp"

#include "Lumora/Kestrel/Core/ImageReading.hpp"
#include "Lumora/Kestrel/Core/KestrelImage.hpp"
#include "Lumora/Kestrel/Imaging/HeifPicture.hpp"

#include <QFile>

#include <utility>

namespace {

constexpr qint64 maxHeifBytes = qint64{256} << 20;

} // namespace

ImageFile::ImageFile(const std::filesystem::path& path) {
    openStoredOrientation(reader_, path);
    header_ = ImageMetadata::read(reader_);
    if (header_)
        return;
    QFile file(qtFileName(path));
    if (file.open(QIODevice::ReadOnly))
        takeHeif(file);
}

ImageFile::ImageFile(std::unique_ptr<QIODevice> device)
    : device_(std::move(device)) {
    if (!device_)
        return;
    // Reading the header can move the device, so the HEIF attempt goes back to where it began.
    const qint64 start = device_->pos();
    reader_.setDevice(device_.get());
    keepStoredOrientation(reader_);
    header_ = ImageMetadata::read(reader_);
    if (!header_ && device_->seek(start))
        takeHeif(*device_);
}

void ImageFile::takeHeif(QIODevice& device) {
    if (!HeifPicture::isHeif(device.peek(64)) ||
        (!device.isSequential() && device.size() - device.pos() > maxHeifBytes))
        return;
    // One byte more than allowed is asked for, which reveals an oversized sequential device, whose
    // size could not be checked beforehand.
    QByteArray bytes = device.read(maxHeifBytes + 1);
    if (bytes.size() > maxHeifBytes)
        return;
    // Displayed as libheif turns it: the file's transformations, not an EXIF orientation, say how.
    if (const auto size = HeifPicture::size(bytes)) {
        header_ = ImageMetadata{*size, 1, "heif"};
        heif_ = std::move(bytes);
    }
}

std::optional<QImage> ImageFile::upright(const ThumbnailOptions& options) {
    if (heif_) {
        // Moving the bytes out frees them once the picture is decoded.
        auto image = HeifPicture::image(*std::exchange(heif_, std::optional<QByteArray>()));
        if (image && options.maxPixelSize && fittedSize(image->size(), *options.maxPixelSize) != image->size())
            image = image->scaled(fittedSize(image->size(), *options.maxPixelSize), Qt::KeepAspectRatio,
                                  Qt::SmoothTransformation);
        return image;
    }
    // Set before the read, because the reader scales as part of reading; the turn follows on the
    // smaller picture.
    if (options.maxPixelSize && header_)
        reader_.setScaledSize(fittedSize(header_->pixelSize, *options.maxPixelSize));
    const QImage image = reader_.read();
    if (image.isNull())
        return std::nullopt;
    return KestrelImage::oriented(image, header_ ? header_->orientation : 1);
}
