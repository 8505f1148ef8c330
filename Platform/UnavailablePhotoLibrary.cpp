/*
 * Answers photo library calls with fixed results and keeps no state. Queries give empty results,
 * handlers are called at once with a negative answer, and a request to change the library throws.
 * Callers can therefore use the same interface without testing for the platform first.
 */
#include "Platform/UnavailablePhotoLibrary.hpp"

namespace platform {

PhotoAuthorizationStatus UnavailablePhotoLibrary::authorizationStatus(PhotoAccessLevel) const {
    return PhotoAuthorizationStatus::restricted;
}

// The handler runs before this returns, on the caller's thread, so a caller must not hold a lock
// that its handler takes. An empty handler is skipped, since calling it would throw
// std::bad_function_call.
void UnavailablePhotoLibrary::requestAuthorization(PhotoAccessLevel,
                                                   std::function<void(PhotoAuthorizationStatus)> handler) {
    if (handler)
        handler(PhotoAuthorizationStatus::restricted);
}

// The block is never called, so none of its side effects happen.
void UnavailablePhotoLibrary::performChangesAndWait(const std::function<void(PhotoLibraryChange&)>&) {
    throw PhotoLibraryError(unavailableMessage());
}

std::vector<std::shared_ptr<const PhotoAsset>> UnavailablePhotoLibrary::fetchAssets(const std::vector<std::string>&,
                                                                                    bool) const {
    return {};
}

std::vector<PhotoAssetCollection> UnavailablePhotoLibrary::fetchAssetCollections(PhotoAssetCollectionType,
                                                                                 PhotoAssetCollectionSubtype) const {
    return {};
}

PhotoFetchResult UnavailablePhotoLibrary::fetchAssets(const PhotoFetchOptions& options) const {
    return PhotoFetchResult(std::nullopt, options, {});
}

// The empty result still carries the collection's identifier, where the overload without a
// collection passes none.
PhotoFetchResult UnavailablePhotoLibrary::fetchAssets(const PhotoAssetCollection& collection,
                                                      const PhotoFetchOptions& options) const {
    return PhotoFetchResult(collection.localIdentifier, options, {});
}

void UnavailablePhotoLibrary::registerChangeObserver(const std::shared_ptr<PhotoLibraryChangeObserver>&) {}

void UnavailablePhotoLibrary::unregisterChangeObserver(const PhotoLibraryChangeObserver*) {}

void UnavailablePhotoLibrary::requestContentEditingInput(
    const std::shared_ptr<const PhotoAsset>&, bool,
    std::function<void(std::optional<PhotoContentEditingInput>)> handler) {
    if (handler)
        handler(std::nullopt);
}

} // namespace platform
