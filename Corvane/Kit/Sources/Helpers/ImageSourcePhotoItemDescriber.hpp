#pragma once

#include "Platform/PhotoItemDescriber.hpp"

/// Tells a folder photo library its items by the media type table (images, camera raw images, movies) and reads
/// their original date and GPS position through the image engine; a file that engine cannot read (a CR3, a movie)
/// is read by the tool.
class ImageSourcePhotoItemDescriber : public platform::PhotoItemDescriber {
public:
    std::optional<Kind> kind(const std::filesystem::path& file) const override;
    Metadata metadata(const std::filesystem::path& file) const override;
};
