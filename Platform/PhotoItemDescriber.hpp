#pragma once

#include "Platform/Date.hpp"
#include "Platform/GeoLocation.hpp"
#include "Platform/PhotoAsset.hpp"

#include <filesystem>
#include <optional>

namespace platform {

/// What a folder photo library needs to know of a file and cannot tell by itself: whether it is an item (and which
/// kind) and what its metadata say. Called from the library's threads, possibly at once.
class PhotoItemDescriber {
public:
    enum class Kind { image, rawImage, video };

    struct Metadata {
        std::optional<Date> dateTimeOriginal;
        std::optional<GeoLocation> location;
    };

    virtual ~PhotoItemDescriber() = default;
    /// By the name alone: none when the file is no image or video.
    virtual std::optional<Kind> kind(const std::filesystem::path& file) const = 0;
    /// Reads the file; what it cannot read is absent.
    virtual Metadata metadata(const std::filesystem::path& file) const = 0;
};

} // namespace platform
