/*
 * Opens a creation request whose media type is chosen from the file's extension alone; the content
 * is not read.
 */
#include "Corvane/Kit/Sources/Helpers/PhotoAssetChangeRequest+Core.hpp"

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"

platform::PhotoAssetCreationRequest*
creationRequestForAssetFromURL(platform::PhotoLibraryChange& change, const std::filesystem::path& url,
                               const std::shared_ptr<const platform::PhotoAsset>& replaced) {
    const auto type = MediaType::type(MediaType::pathExtension(url));
    // A type with an empty format is turned away like an unknown extension, before its kind is
    // considered.
    if (!type || type->format().empty())
        return nullptr;
    switch (type->kind()) {
    case MediaKind::image:
        return &change.creationRequest(platform::PhotoAssetMediaType::image, url, replaced);
    case MediaKind::movie:
        return &change.creationRequest(platform::PhotoAssetMediaType::video, url, replaced);
    default:
        return nullptr;
    }
}
