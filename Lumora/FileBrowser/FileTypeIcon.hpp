#pragma once

#include <QImage>

#include <filesystem>
#include <string>

/// The icon of a file's type as a picture: the desktop theme's icon of its MIME type (or the type's generic one),
/// from the Adwaita theme when the current theme has none, else the application's bundled document symbol. Main
/// thread only; each type is drawn once per size and kept.
class FileTypeIcon {
public:
    FileTypeIcon() = delete;

    /// The MIME type name of the file (by name and content; "inode/directory" for a folder). Any thread.
    static std::string mimeTypeName(const std::filesystem::path& file);
    /// The icon of that type drawn `side` pixels square.
    static QImage image(const std::string& mimeTypeName, int side);
};
