#pragma once

#include "Platform/PhotoLibrary.hpp"

namespace platform {

/// The photo library of a system that has none: access is restricted (the user cannot grant it), there are no
/// items nor albums, no change ever happens, and every change fails with an error that says so.
class UnavailablePhotoLibrary : public PhotoLibrary {
public:
    static const char* unavailableMessage() { return "The Photos library is not available on this system"; }

    PhotoAuthorizationStatus authorizationStatus(PhotoAccessLevel level) const override;
    void requestAuthorization(PhotoAccessLevel level, std::function<void(PhotoAuthorizationStatus)> handler) override;
    void performChangesAndWait(const std::function<void(PhotoLibraryChange&)>& block) override;
    std::vector<std::shared_ptr<const PhotoAsset>> fetchAssets(const std::vector<std::string>& localIdentifiers,
                                                               bool includeHiddenAssets) const override;
    std::vector<PhotoAssetCollection> fetchAssetCollections(PhotoAssetCollectionType type,
                                                            PhotoAssetCollectionSubtype subtype) const override;
    PhotoFetchResult fetchAssets(const PhotoFetchOptions& options) const override;
    PhotoFetchResult fetchAssets(const PhotoAssetCollection& collection,
                                 const PhotoFetchOptions& options) const override;
    void registerChangeObserver(const std::shared_ptr<PhotoLibraryChangeObserver>& observer) override;
    void unregisterChangeObserver(const PhotoLibraryChangeObserver* observer) override;
    void requestContentEditingInput(const std::shared_ptr<const PhotoAsset>& asset, bool networkAccessAllowed,
                                    std::function<void(std::optional<PhotoContentEditingInput>)> handler) override;
};

} // namespace platform
