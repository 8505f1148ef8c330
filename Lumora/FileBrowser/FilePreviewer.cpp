#include "Lumora/FileBrowser/FilePreviewer.hpp"

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Lumora/FileBrowser/FilePictureSources.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"

#include <QImageReader>

std::optional<FilePreviewer::Content> FilePreviewer::generatePreview() const {
    const auto type = MediaType::typeOfItemAt(file_->url());
    if (!type)
        return std::nullopt;
    switch (type->kind()) {
    case MediaKind::audio:
    case MediaKind::movie:
        if (FilePictureSources::isPlayable(*file_))
            return Content::player(file_->url());
        break;
    case MediaKind::image:
    case MediaKind::sidecar:
        return FilePictureSources::imageChain(*file_, maxPixelSize, RawFilePicture::Scale::half);
    case MediaKind::other:
        break;
    }
    return FilePictureSources::iconPicture(*file_);
}

void FilePreviewer::raiseAllocationLimit() {
    if (QImageReader::allocationLimit() < allocationLimitMegabytes)
        QImageReader::setAllocationLimit(allocationLimitMegabytes);
}
