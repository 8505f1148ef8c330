/*
 * Decodes an image to a bounded size in two steps: the reader is asked to scale while it decodes,
 * and a result of another size is scaled afterwards.
 */
#include "Lumora/Kestrel/Imaging/ImageThumbailer.hpp"

#include "Lumora/Kestrel/Core/ImageReading.hpp"

#include <QFile>
#include <QImageReader>

std::optional<QImage> ImageThumbailer::thumbnail(const std::filesystem::path& path) const {
    QFile file(qtFileName(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return thumbnail(file);
}

std::optional<QImage> ImageThumbailer::thumbnail(QIODevice& device) const {
    QImageReader reader(&device);
    keepStoredOrientation(reader);
    const QSize size = reader.size();
    // Without a usable size the reader decodes at full scale, and the check after decoding does
    // the whole reduction.
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(fittedSize(size, maxPixelSize_));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    const QSize fitted = fittedSize(image.size(), maxPixelSize_);
    if (fitted != image.size())
        image = image.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
