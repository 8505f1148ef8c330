#pragma once

#include <QSizeF>

#include <filesystem>

/// A request for the thumbnail of one file: the file and the largest size the asker will show it at.
struct QLFileThumbnailRequest {
    std::filesystem::path fileURL;
    QSizeF maximumSize;
};
