#pragma once

#include "Platform/PhotoAsset.hpp"

#include <optional>

namespace platform {

/// What an asset fetch keeps and how it orders it: by default every kind, hidden items left out, library order.
struct PhotoFetchOptions {
    std::optional<PhotoAssetMediaType> mediaType;
    bool includeHiddenAssets = false;
    /// Newest first by creation date (items without one last); otherwise the library's own order.
    bool sortsByCreationDateDescending = false;
    bool wantsIncrementalChangeDetails = true;

    bool operator==(const PhotoFetchOptions&) const = default;
};

} // namespace platform
