#pragma once

#include "Platform/Date.hpp"
#include "Platform/GeoLocation.hpp"

#include <optional>
#include <string>

namespace platform {

enum class PhotoAssetMediaType { image, video };

/// One item of a photo library as fetched: an immutable snapshot, held by std::shared_ptr<const PhotoAsset>; two
/// snapshots of one item share its local identifier.
struct PhotoAsset {
    std::string localIdentifier;
    PhotoAssetMediaType mediaType = PhotoAssetMediaType::image;
    std::optional<Date> creationDate;
    std::optional<GeoLocation> location;
    bool isFavorite = false;
    bool isHidden = false;
};

} // namespace platform
