#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace platform {

enum class PhotoAssetCollectionType : std::int64_t { album = 1, smartAlbum = 2 };

/// What kind of album a collection is; `any` matches every subtype of a fetch.
enum class PhotoAssetCollectionSubtype : std::int64_t {
    albumRegular = 2,
    smartAlbumFavorites = 203,
    smartAlbumUserLibrary = 209,
    smartAlbumRAW = 217,
    any = std::numeric_limits<std::int64_t>::max(),
};

/// One album of a photo library as fetched: a snapshot naming the album, not its items.
struct PhotoAssetCollection {
    std::string localIdentifier;
    std::optional<std::string> localizedTitle;
    PhotoAssetCollectionType assetCollectionType = PhotoAssetCollectionType::album;
    PhotoAssetCollectionSubtype assetCollectionSubtype = PhotoAssetCollectionSubtype::albumRegular;

    bool operator==(const PhotoAssetCollection&) const = default;
};

} // namespace platform
