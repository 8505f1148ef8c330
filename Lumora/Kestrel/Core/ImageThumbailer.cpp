#include "Lumora/Kestrel/Core/ImageThumbailer.hpp"

#include "Lumora/Kestrel/Core/ImageFile.hpp"
#include "Lumora/Kestrel/Core/ImageReading.hpp"

#include <QImageReader>

std::optional<QImage> ImageThumbailer::thumbnail(const std::filesystem::path& path) const {
    QImageReader reader;
    openStoredOrientation(reader, path);
    const QSize size = reader.size();
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(fittedSize(size, maxPixelSize_));
    QImage image = reader.read();
    // A HEIF picture, which no reader knows, is stored as it is displayed.
    if (image.isNull())
        return ImageFile(path).upright({maxPixelSize_});
    const QSize fitted = fittedSize(image.size(), maxPixelSize_);
    if (fitted != image.size())
        image = image.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
