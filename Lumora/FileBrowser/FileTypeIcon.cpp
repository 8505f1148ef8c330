/*
 * Names a file's MIME type and, separately, draws the icon for such a name and keeps the picture.
 * The search for an icon runs from the current theme to Adwaita files on disk and ends at a
 * bundled symbol.
 */
#include "Lumora/FileBrowser/FileTypeIcon.hpp"

#include "Lumora/Kestrel/Core/ImageReading.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"

#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <map>
#include <utility>

namespace {

/// The Adwaita theme's icon file of the name, wherever the theme is installed; Adwaita keeps only the symbolic forms
/// of its type and place icons.
QIcon adwaitaIcon(const QString& name) {
    // Qt's own search paths hold only its resources when no desktop set them.
    QStringList roots = QIcon::themeSearchPaths();
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        roots.append(data + QStringLiteral("/icons"));
    // The first existing file wins, so a symbolic icon in an earlier root is taken before a plain
    // one in a later root.
    for (const QString& root : roots)
        for (const QString& context : {QStringLiteral("mimetypes"), QStringLiteral("places")})
            for (const QString& file : {name + QStringLiteral(".svg"), name + QStringLiteral("-symbolic.svg")})
                if (const QString path = root + QStringLiteral("/Adwaita/scalable/") + context + '/' + file;
                    QFileInfo(path).isFile())
                    return QIcon(path);
    return {};
}

QIcon themeIcon(const QString& name) {
    if (QIcon icon = QIcon::fromTheme(name); !icon.isNull())
        return icon;
    return adwaitaIcon(name);
}

QIcon typeIcon(const std::string& mimeTypeName) {
    const QMimeType type = QMimeDatabase().mimeTypeForName(QString::fromStdString(mimeTypeName));
    // Each name goes through both the theme and Adwaita before the next is tried: for image/png,
    // "image-png" is looked up in both places before "image-x-generic".
    if (type.isValid())
        for (const QString& name : {type.iconName(), type.genericIconName()})
            if (QIcon icon = themeIcon(name); !icon.isNull())
                return icon;
    return systemOrNamed("doc");
}

} // namespace

std::string FileTypeIcon::mimeTypeName(const std::filesystem::path& file) {
    return QMimeDatabase().mimeTypeForFile(qtFileName(file)).name().toStdString();
}

QImage FileTypeIcon::image(const std::string& mimeTypeName, int side) {
    static std::map<std::pair<std::string, int>, QImage> drawn;
    // The side is part of the key, so one type at 16 and at 400 pixels makes two entries. Entries
    // stay for the life of the process, and a picture keeps the look of the theme it was drawn
    // with.
    const auto key = std::make_pair(mimeTypeName, side);
    if (const auto found = drawn.find(key); found != drawn.end())
        return found->second;
    QImage picture = typeIcon(mimeTypeName).pixmap(QSize(side, side)).toImage();
    drawn.emplace(key, picture);
    return picture;
}
