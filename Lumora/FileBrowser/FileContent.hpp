#pragma once

#include <QImage>

#include <filesystem>
#include <optional>
#include <string>

/// A picture made for a file, or what stands for it: its contents in the stored pixel orientation (`image`), a
/// media file to play (`player`), or its type's icon (`icon`, never turned). Made on any thread; an icon and a
/// player carry only what names them until the main thread draws or opens them.
struct FileContent {
    enum class Kind { image, player, icon };

    Kind kind = Kind::image;
    /// The image; for an icon, its drawing once made on the main thread.
    QImage picture;
    /// The MIME type of an icon.
    std::string iconType;
    /// The file a player plays.
    std::filesystem::path media;

    /// None for a missing or null image.
    static std::optional<FileContent> image(const std::optional<QImage>& image);
    static FileContent icon(std::string mimeTypeName);
    static FileContent player(std::filesystem::path media);

    /// The content as displayed for an EXIF orientation number (1 to 8): an image turned by it, the rest unchanged.
    FileContent oriented(int orientation) const;
    /// The picture of an image or a drawn icon; null otherwise.
    QImage extractImage() const;
    /// Draws an icon's picture `side` pixels square (main thread); anything else is left as it is.
    void drawIcon(int side);
    /// Bytes the picture holds.
    qsizetype byteCount() const { return picture.sizeInBytes(); }
};
