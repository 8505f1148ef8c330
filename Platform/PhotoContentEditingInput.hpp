#pragma once

#include <filesystem>
#include <optional>

namespace platform {

/// What a photo library hands out to edit one item: the file of a video, or the full-size file of an image.
struct PhotoContentEditingInput {
    std::optional<std::filesystem::path> audiovisualAssetURL;
    std::optional<std::filesystem::path> fullSizeImageURL;
};

} // namespace platform
