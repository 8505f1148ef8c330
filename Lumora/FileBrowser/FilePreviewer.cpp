/*
 * Chooses what a preview shows by the media type of the file's location: a player for sound and
 * video, or the first picture that the reader, the raw decoder or the thumbnail cache gives. A
 * known type for which these fail ends at the icon, and an unknown type gives nothing.
 */
#include "Lumora/FileBrowser/FilePreviewer.hpp"

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Lumora/FileBrowser/FilePictureSources.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"

#include <QImageReader>

#include <algorithm>

namespace {

bool showsPicture(MediaKind kind) {
    return kind == MediaKind::image || kind == MediaKind::sidecar;
}

} // namespace

std::optional<FilePreviewer::Content> FilePreviewer::generatePreview(int pixelSize) const {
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
        // The size asked is brought into the range 1 to 10000, so 0 reads at 1 and 20000 at 10000.
        if (auto content = FilePictureSources::readerPicture(*file_, std::clamp(pixelSize, 1, maxPixelSize)))
            return content;
        if (auto content = FilePictureSources::rawPicture(*file_, RawFilePicture::Scale::half))
            return content;
        // The cache comes last here, unlike in imageChain, since a thumbnail is small for a large
        // view.
        if (auto content = FilePictureSources::cachedPicture(*file_))
            return content;
        break;
    case MediaKind::other:
        break;
    }
    return FilePictureSources::iconPicture(*file_);
}

std::optional<FilePreviewer::Content> FilePreviewer::cachedPreview() const {
    const auto type = MediaType::typeOfItemAt(file_->url());
    if (!type || !showsPicture(type->kind()))
        return std::nullopt;
    return FilePictureSources::cachedPicture(*file_);
}

void FilePreviewer::raiseAllocationLimit() {
    if (QImageReader::allocationLimit() < allocationLimitMegabytes)
        QImageReader::setAllocationLimit(allocationLimitMegabytes);
}
