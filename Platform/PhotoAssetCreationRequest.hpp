#pragma once

#include "Platform/Date.hpp"
#include "Platform/GeoLocation.hpp"
#include "Platform/PhotoAsset.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The request, inside one library change, to add a new item made from a file, with the properties it gets; the
/// new item may be the new version of an item of the library.
class PhotoAssetCreationRequest {
public:
    PhotoAssetCreationRequest(PhotoAssetMediaType mediaType, std::filesystem::path fileURL,
                              std::string placeholderLocalIdentifier,
                              std::optional<std::string> replacedLocalIdentifier = std::nullopt)
        : mediaType_(mediaType)
        , fileURL_(std::move(fileURL))
        , placeholderLocalIdentifier_(std::move(placeholderLocalIdentifier))
        , replacedLocalIdentifier_(std::move(replacedLocalIdentifier)) {}

    PhotoAssetMediaType mediaType() const { return mediaType_; }
    const std::filesystem::path& fileURL() const { return fileURL_; }
    /// The item the new one is the new version of; none for an item of its own.
    const std::optional<std::string>& replacedLocalIdentifier() const { return replacedLocalIdentifier_; }
    /// The local identifier the item will have once the change is applied; none when the library gives none.
    std::optional<std::string> placeholderLocalIdentifier() const {
        if (placeholderLocalIdentifier_.empty())
            return std::nullopt;
        return placeholderLocalIdentifier_;
    }

    const std::optional<Date>& creationDate() const { return creationDate_; }
    void setCreationDate(std::optional<Date> date) { creationDate_ = date; }
    const std::optional<GeoLocation>& location() const { return location_; }
    void setLocation(std::optional<GeoLocation> location) { location_ = location; }
    bool isFavorite() const { return isFavorite_; }
    void setFavorite(bool favorite) { isFavorite_ = favorite; }
    bool isHidden() const { return isHidden_; }
    void setHidden(bool hidden) { isHidden_ = hidden; }

private:
    PhotoAssetMediaType mediaType_;
    std::filesystem::path fileURL_;
    std::string placeholderLocalIdentifier_;
    std::optional<std::string> replacedLocalIdentifier_;
    std::optional<Date> creationDate_;
    std::optional<GeoLocation> location_;
    bool isFavorite_ = false;
    bool isHidden_ = false;
};

} // namespace platform
