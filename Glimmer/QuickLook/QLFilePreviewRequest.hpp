#pragma once

#include <filesystem>

/// A request for the preview of one file.
struct QLFilePreviewRequest {
    std::filesystem::path fileURL;
};
