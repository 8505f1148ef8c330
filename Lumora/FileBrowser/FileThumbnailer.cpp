/*
 * Picks the source of a file's small picture by the kind of its media type, falling back to the
 * type's icon when the switch yields nothing.
 */
#include "Lumora/FileBrowser/FileThumbnailer.hpp"

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Lumora/FileBrowser/FilePictureSources.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"

std::optional<FileThumbnailer::Content> FileThumbnailer::generateThumbnail() const {
    const auto type = MediaType::typeOfItemAt(file_->url());
    if (!type)
        return std::nullopt;
    switch (type->kind()) {
    case MediaKind::image:
    case MediaKind::sidecar:
        return FilePictureSources::imageChain(*file_, maxPixelSize, RawFilePicture::Scale::quarter);
    // A movie without a cached picture leaves the switch and gets the icon, as audio does; no
    // frame is decoded here.
    case MediaKind::movie:
        if (auto content = FilePictureSources::cachedPicture(*file_))
            return content;
        break;
    case MediaKind::audio:
    case MediaKind::other:
        break;
    }
    return FilePictureSources::iconPicture(*file_);
}

platform::OperationQueue& FileThumbnailer::queue() {
    static platform::OperationQueue shared(8, "FileThumbnailer");
    return shared;
}
