/*
 * Reads a file into a thumbnail bounded by maxPixelSize_, in its stored orientation, scaling
 * during the read when the reader knows the size beforehand.
 */
#include "Lumora/Kestrel/Core/ImageThumbailer.hpp"

#include "Lumora/Kestrel/Core/ImageReading.hpp"

#include <QImageReader>

std::optional<QImage> ImageThumbailer::thumbnail(const std::filesystem::path& path) const {
    QImageReader reader;
    openStoredOrientation(reader, path);
    const QSize size = reader.size();
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(fittedSize(size, maxPixelSize_));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // The size may have been unknown before the read, so the result is measured again and scaled
    // only if it is still too large.
    const QSize fitted = fittedSize(image.size(), maxPixelSize_);
    if (fitted != image.size())
        image = image.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
