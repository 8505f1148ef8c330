/*
 * Makes the three kinds of content, each factory setting just the fields its kind needs; turning
 * returns a copy, while drawing an icon fills the picture in place.
 */
#include "Lumora/FileBrowser/FileContent.hpp"

#include "Lumora/FileBrowser/FileTypeIcon.hpp"
#include "Lumora/Kestrel/Core/KestrelImage.hpp"

#include <utility>

std::optional<FileContent> FileContent::image(const std::optional<QImage>& image) {
    if (!image || image->isNull())
        return std::nullopt;
    FileContent content;
    content.picture = *image;
    return content;
}

FileContent FileContent::icon(std::string mimeTypeName) {
    FileContent content;
    content.kind = Kind::icon;
    content.iconType = std::move(mimeTypeName);
    return content;
}

FileContent FileContent::player(std::filesystem::path media) {
    FileContent content;
    content.kind = Kind::player;
    content.media = std::move(media);
    return content;
}

FileContent FileContent::oriented(int orientation) const {
    if (kind != Kind::image)
        return *this;
    FileContent turned = *this;
    // When turning yields a null image, the copy keeps the unturned picture.
    if (QImage image = KestrelImage::oriented(picture, orientation); !image.isNull())
        turned.picture = std::move(image);
    return turned;
}

QImage FileContent::extractImage() const {
    return kind == Kind::player ? QImage() : picture;
}

void FileContent::drawIcon(int side) {
    // An icon is drawn once: after a first call with side 32, a call with side 64 keeps the
    // picture already made.
    if (kind == Kind::icon && picture.isNull())
        picture = FileTypeIcon::image(iconType, side);
}
