#pragma once

#include <string>

namespace platform {

/// What an editing program left with a photo library item to take its edit up again: the program's format, its
/// version and its own bytes.
struct PhotoAdjustmentData {
    std::string formatIdentifier;
    std::string formatVersion;
    std::string data;
};

} // namespace platform
