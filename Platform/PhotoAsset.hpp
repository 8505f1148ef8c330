#pragma once

#include "Platform/Date.hpp"
#include "Platform/GeoLocation.hpp"

#include <optional>
#include <string>
#include <utility>

namespace platform {

enum class PhotoAssetMediaType { image, video };

/// One item of a photo library as fetched: an immutable snapshot, held by std::shared_ptr<const PhotoAsset>; two
/// snapshots of one item share its local identifier.
struct PhotoAsset {
    std::string localIdentifier;
    PhotoAssetMediaType mediaType = PhotoAssetMediaType::image;
    /// The name of the item's file, as the user knows it.
    std::string originalFilename;
    std::optional<Date> creationDate;
    std::optional<GeoLocation> location;
    bool isFavorite = false;
    bool isHidden = false;
    /// What identifies the item's content (for a file: its size, modification time and inode); another text means
    /// another picture, also when nothing else changed.
    std::string contentVersion;

    /// Whether the two snapshots tell the same (locations by their coordinate and altitude).
    bool hasSameProperties(const PhotoAsset& other) const {
        const auto place = [](const std::optional<GeoLocation>& location) {
            return location ? std::optional(std::pair(location->coordinate, location->altitude)) : std::nullopt;
        };
        return localIdentifier == other.localIdentifier && originalFilename == other.originalFilename &&
               mediaType == other.mediaType && creationDate == other.creationDate &&
               place(location) == place(other.location) && isFavorite == other.isFavorite &&
               isHidden == other.isHidden && contentVersion == other.contentVersion;
    }
};

} // namespace platform
