/*
 * Opens an image from a path or a device, reads its metadata at once and decodes the pixels on
 * demand. Both constructors switch off the reader's own turning first, since upright applies the
 * header's orientation itself and would otherwise turn the picture twice.
 */
#include "Lumora/Kestrel/Core/ImageFile.hpp"

#include "Lumora/Kestrel/Core/ImageReading.hpp"
#include "Lumora/Kestrel/Core/KestrelImage.hpp"

ImageFile::ImageFile(const std::filesystem::path& path) {
    openStoredOrientation(reader_, path);
    header_ = ImageMetadata::read(reader_);
}

ImageFile::ImageFile(std::unique_ptr<QIODevice> device)
    : device_(std::move(device)) {
    if (!device_)
        return;
    reader_.setDevice(device_.get());
    keepStoredOrientation(reader_);
    header_ = ImageMetadata::read(reader_);
}

std::optional<QImage> ImageFile::upright(const ThumbnailOptions& options) {
    // Without a header the size limit is not applied and the picture counts as upright.
    if (options.maxPixelSize && header_)
        reader_.setScaledSize(fittedSize(header_->pixelSize, *options.maxPixelSize));
    const QImage image = reader_.read();
    if (image.isNull())
        return std::nullopt;
    return KestrelImage::oriented(image, header_ ? header_->orientation : 1);
}
