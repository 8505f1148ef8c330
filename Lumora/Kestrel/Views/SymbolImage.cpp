/*
 * Finds a symbol's icon by name, first in the folder set by `setSymbolImageFolder`, then in the
 * theme, and renders it as a one-colour shape. The outlined form draws that shape twice, in the
 * rim colour and in the main one, and lays them over each other. A symbol not found comes back as
 * a null image through both functions.
 */
#include "Lumora/Kestrel/Views/SymbolImage.hpp"

#include <QFile>
#include <QPainter>
#include <QPixmap>

namespace {

std::filesystem::path& symbolImageFolder() {
    static std::filesystem::path folder;
    return folder;
}

} // namespace

QImage outlinedSymbolSilhouette(const std::string& name, int side, const QColor& colour, const QColor& rim) {
    constexpr int rimWidth = 1;
    const QImage shape = symbolSilhouette(name, side - 2 * rimWidth, colour);
    const QImage edge = symbolSilhouette(name, side - 2 * rimWidth, rim);
    if (shape.isNull() || edge.isNull())
        return {};
    QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    // Nine copies, each shifted by up to a pixel, widen the shape into its rim. For a side of 16
    // the shape is 14 wide and its copies start at 0 to 2, so the last ends exactly at 16.
    for (int dx = -rimWidth; dx <= rimWidth; ++dx)
        for (int dy = -rimWidth; dy <= rimWidth; ++dy)
            painter.drawImage(rimWidth + dx, rimWidth + dy, edge);
    painter.drawImage(rimWidth, rimWidth, shape);
    return drawn;
}

void setSymbolImageFolder(std::filesystem::path folder) {
    symbolImageFolder() = std::move(folder);
}

QIcon systemOrNamed(const std::string& name) {
    const auto file = symbolImageFolder() / (name + ".svg");
    // A name with a slash could lead out of the folder, so it is looked up in the theme only.
    if (!name.empty() && !symbolImageFolder().empty() && name.find('/') == std::string::npos &&
        std::filesystem::is_regular_file(file))
        return QIcon(QFile::decodeName(QByteArray(file.c_str())));
    return QIcon::fromTheme(QString::fromStdString(name));
}

QImage symbolSilhouette(const std::string& name, int side, const QColor& colour) {
    const QIcon icon = systemOrNamed(name);
    if (icon.isNull())
        return {};
    QImage drawn = icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (drawn.isNull())
        return {};
    QPainter painter(&drawn);
    // SourceIn keeps the icon's alpha and replaces its colours; a translucent `colour` thins the
    // shape further.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(drawn.rect(), colour);
    return drawn;
}
