#pragma once

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageProperties.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Exiv2 {
class Image;
}

/// An image file opened for its metadata (read through exiv2, the pixels never decoded).
class ImageSource {
public:
    /// None when the file cannot be opened or its content is no image format that the engine reads (a video or
    /// audio container whatever its name); the metadata are not parsed yet.
    static std::optional<ImageSource> create(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }
    /// The image's MIME type ("image/jpeg"); empty when the format has none.
    std::string type() const;
    /// The properties of the first image; none when its metadata cannot be read.
    std::optional<ImageProperties> copyProperties() const;

private:
    ImageSource(std::filesystem::path path, std::shared_ptr<Exiv2::Image> image);

    std::filesystem::path path_;
    std::shared_ptr<Exiv2::Image> image_;
};
