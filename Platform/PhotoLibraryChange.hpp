#pragma once

#include "Platform/PhotoAsset.hpp"
#include "Platform/PhotoAssetCreationRequest.hpp"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// The requests of one change of a photo library, gathered by a change block; the library applies them together
/// once the block has returned.
class PhotoLibraryChange {
public:
    /// `makeIdentifier` gives the local identifier of each item the change will create from a file.
    explicit PhotoLibraryChange(std::function<std::string(const std::filesystem::path&)> makeIdentifier)
        : makeIdentifier_(std::move(makeIdentifier)) {}

    /// A request to add a new item made from the file; valid for the lifetime of the change.
    PhotoAssetCreationRequest& creationRequest(PhotoAssetMediaType mediaType, std::filesystem::path fileURL) {
        auto identifier = makeIdentifier_(fileURL);
        return creations_.emplace_back(mediaType, std::move(fileURL), std::move(identifier));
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
    std::function<std::string(const std::filesystem::path&)> makeIdentifier_;
    std::deque<PhotoAssetCreationRequest> creations_;
    std::vector<std::string> deletions_;
};

} // namespace platform
