#pragma once

#include "Platform/PhotoAdjustmentData.hpp"

#include <filesystem>

namespace platform {

/// What an editing program hands back to a photo library to save an edit: its adjustment data and the file of the
/// rendered content.
struct PhotoContentEditingOutput {
    PhotoAdjustmentData adjustmentData;
    std::filesystem::path renderedContentURL;
};

} // namespace platform
