/*
 * Builds sources; both copying methods go through the constructor, so each copy asks the file
 * system again whether its location is a folder.
 */
#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"

TagStorageSource::TagStorageSource(std::filesystem::path url, std::shared_ptr<const platform::PhotoAsset> asset,
                                   std::optional<std::string> password)
    : url_(std::move(url))
    , asset_(std::move(asset))
    , password_(std::move(password)) {
    std::error_code error;
    // Given an error code, a failed query returns false instead of throwing.
    isFolder_ = std::filesystem::is_directory(url_, error);
}

TagStorageSource TagStorageSource::with(std::filesystem::path url) const {
    return TagStorageSource(std::move(url), nullptr, password_);
}

TagStorageSource TagStorageSource::withPassword(std::optional<std::string> password) const {
    return TagStorageSource(url_, nullptr, std::move(password));
}
