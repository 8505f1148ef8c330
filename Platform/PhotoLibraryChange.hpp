#pragma once

#include "Platform/PhotoAsset.hpp"
#include "Platform/PhotoAssetCreationRequest.hpp"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The requests of one change of a photo library, gathered by a change block; the library applies them together
/// once the block has returned.
class PhotoLibraryChange {
public:
    /// Gives the local identifier of each item the change will create from a file, given the item it is the new
    /// version of, if any.
    using MakeIdentifier =
        std::function<std::string(const std::filesystem::path& file, const std::optional<std::string>& replaced)>;

    explicit PhotoLibraryChange(MakeIdentifier makeIdentifier)
        : makeIdentifier_(std::move(makeIdentifier)) {}

    /// A request to add a new item made from the file; valid for the lifetime of the change. With `replaced`, the
    /// new item is that item's new version: a library that can puts it in the replaced item's place, under the
    /// same identifier, the old version gone once the new one is there; other libraries add it as a new item.
    PhotoAssetCreationRequest& creationRequest(PhotoAssetMediaType mediaType, std::filesystem::path fileURL,
                                               const std::shared_ptr<const PhotoAsset>& replaced = nullptr) {
        auto replacedIdentifier = replaced ? std::optional(replaced->localIdentifier) : std::nullopt;
        auto identifier = makeIdentifier_(fileURL, replacedIdentifier);
        return creations_.emplace_back(mediaType, std::move(fileURL), std::move(identifier),
                                       std::move(replacedIdentifier));
    }
    /// Deletes the items.
    void deleteAssets(const std::vector<std::shared_ptr<const PhotoAsset>>& assets) {
        for (const auto& asset : assets)
            if (asset)
                deletions_.push_back(asset->localIdentifier);
    }

    const std::deque<PhotoAssetCreationRequest>& creationRequests() const { return creations_; }
    const std::vector<std::string>& deletedLocalIdentifiers() const { return deletions_; }

private:
    MakeIdentifier makeIdentifier_;
    std::deque<PhotoAssetCreationRequest> creations_;
    std::vector<std::string> deletions_;
};

} // namespace platform
