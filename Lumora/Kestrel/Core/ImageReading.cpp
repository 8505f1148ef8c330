/*
 * Sets up Qt readers to give pixels as stored, and works out bounded sizes for scaled reads.
 */
#include "Lumora/Kestrel/Core/ImageReading.hpp"

#include <QFile>

#include <algorithm>
#include <cmath>

QString qtFileName(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray(path.c_str()));
}

void openStoredOrientation(QImageReader& reader, const std::filesystem::path& path) {
    reader.setFileName(qtFileName(path));
    keepStoredOrientation(reader);
}

void keepStoredOrientation(QImageReader& reader) {
    reader.setAutoTransform(false);
    reader.setDecideFormatFromContent(true);
}

// Both sides shrink by the same factor: 4000 by 3000 with a limit of 1000 gives 1000 by 750.
// Rounding could take a very thin side to 0, so each is kept at 1 or more. A limit of zero or less
// means no limit.
QSize fittedSize(QSize size, int maxPixelSize) {
    const int longer = std::max(size.width(), size.height());
    if (maxPixelSize <= 0 || longer <= maxPixelSize)
        return size;
    const double scale = static_cast<double>(maxPixelSize) / longer;
    return {std::max(1, static_cast<int>(std::lround(size.width() * scale))),
            std::max(1, static_cast<int>(std::lround(size.height() * scale)))};
}
