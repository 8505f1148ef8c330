#pragma once

#include "Lumora/FileBrowser/FileContent.hpp"

#include "Platform/OperationQueue.hpp"

#include <memory>
#include <optional>

class MetadataFile;

/// Makes the small picture of one file for the file lists and the grid, in the file's stored pixel orientation:
/// from the desktop's thumbnail cache, the image reader, the raw decoder, or else the icon of its type.
class FileThumbnailer {
public:
    using Content = FileContent;

    /// Pictures are at most this many pixels on their longer side; icons are drawn this size.
    static constexpr int maxPixelSize = 400;

    explicit FileThumbnailer(std::shared_ptr<MetadataFile> file)
        : file_(std::move(file)) {}

    const std::shared_ptr<MetadataFile>& file() const { return file_; }

    /// The picture, none for a file of unknown type. Blocks the calling thread while it reads and decodes: never
    /// called on the main thread.
    std::optional<Content> generateThumbnail() const;

    /// The queue the file lists load their thumbnails on: eight at once.
    static platform::OperationQueue& queue();

private:
    std::shared_ptr<MetadataFile> file_;
};
