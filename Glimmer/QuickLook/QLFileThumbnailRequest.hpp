#pragma once

#include "Platform/InputFile.hpp"

#include <QSizeF>

#include <filesystem>
#include <memory>

/// A request for the thumbnail of one file: the file and the largest size the asker will show it at.
struct QLFileThumbnailRequest {
    std::filesystem::path fileURL;
    QSizeF maximumSize;
    /// The file as the asker opened it; when none, the renderers open `fileURL`.
    std::shared_ptr<const platform::InputFile> file = nullptr;
};
