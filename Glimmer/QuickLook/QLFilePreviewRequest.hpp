#pragma once

#include "Platform/InputFile.hpp"

#include <filesystem>
#include <memory>

/// A request for the preview of one file.
struct QLFilePreviewRequest {
    std::filesystem::path fileURL;
    /// The file as the asker opened it; when none, the renderers open `fileURL`.
    std::shared_ptr<const platform::InputFile> file = nullptr;
};
