/*
 * Turns what an image reader learns from a file's header into a size, an EXIF orientation number
 * and a format name, without decoding pixels. The path overload only opens a reader and passes it
 * to the reader overload, which makes the checks and fills the fields.
 */
#include "Lumora/Kestrel/Imaging/ImageMetadata.hpp"

#include "Lumora/Kestrel/Core/ImageReading.hpp"

#include <QImageReader>

namespace {

// Qt reads the EXIF orientation of JPEG and TIFF files as a transformation; this gives its number back.
int exifOrientation(QImageIOHandler::Transformations transformation) {
    switch (transformation) {
    case QImageIOHandler::TransformationMirror:
        return 2;
    case QImageIOHandler::TransformationRotate180:
        return 3;
    case QImageIOHandler::TransformationFlip:
        return 4;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return 5;
    case QImageIOHandler::TransformationRotate90:
        return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return 7;
    case QImageIOHandler::TransformationRotate270:
        return 8;
    default:
        return 1;
    }
}

} // namespace

std::optional<ImageMetadata> ImageMetadata::read(const std::filesystem::path& path) {
    QImageReader reader;
    openStoredOrientation(reader, path);
    return read(reader);
}

std::optional<ImageMetadata> ImageMetadata::read(QImageReader& reader) {
    if (!reader.canRead())
        return std::nullopt;
    // A format that cannot tell its size before decoding gives an invalid size here, and so no
    // header.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return ImageMetadata{size, exifOrientation(reader.transformation()), reader.format().toStdString()};
}

// Stored pixels of 4000x3000 become 3000x4000 with orientation 6 and stay 4000x3000 with
// orientation 3.
QSize ImageMetadata::orientedSize() const {
    return orientation >= 5 && orientation <= 8 ? pixelSize.transposed() : pixelSize;
}
