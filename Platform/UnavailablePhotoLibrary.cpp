#include "Platform/UnavailablePhotoLibrary.hpp"

namespace platform {

PhotoAuthorizationStatus UnavailablePhotoLibrary::authorizationStatus(PhotoAccessLevel) const {
    return PhotoAuthorizationStatus::restricted;
}

void UnavailablePhotoLibrary::requestAuthorization(PhotoAccessLevel,
                                                   std::function<void(PhotoAuthorizationStatus)> handler) {
    if (handler)
        handler(PhotoAuthorizationStatus::restricted);
}

void UnavailablePhotoLibrary::performChangesAndWait(const std::function<void(PhotoLibraryChange&)>&) {
    throw PhotoLibraryError(unavailableMessage());
}

std::vector<std::shared_ptr<const PhotoAsset>> UnavailablePhotoLibrary::fetchAssets(const std::vector<std::string>&,
                                                                                    bool) const {
    return {};
}

void UnavailablePhotoLibrary::requestContentEditingInput(
    const std::shared_ptr<const PhotoAsset>&, bool,
    std::function<void(std::optional<PhotoContentEditingInput>)> handler) {
    if (handler)
        handler(std::nullopt);
}

} // namespace platform
