#pragma once

#include "Lumora/FileBrowser/FileContent.hpp"

#include <memory>
#include <optional>

class MetadataFile;

/// Makes the large view of one file for the Quick Look window: its picture read at the size asked (raw files at
/// half size) in the stored pixel orientation, a player for sound and video files, or the icon of its type; the
/// desktop's cached thumbnail only stands in while the picture is read, or when the picture cannot be read.
class FilePreviewer {
public:
    using Content = FileContent;

    /// Pictures are at most this many pixels on their longer side.
    static constexpr int maxPixelSize = 10000;
    /// Icons are drawn this size.
    static constexpr int iconPixelSize = 1000;
    /// The image readers' allocation limit the previews need: a picture of `maxPixelSize` squared at 4 bytes a
    /// pixel.
    static constexpr int allocationLimitMegabytes = 512;

    explicit FilePreviewer(std::shared_ptr<MetadataFile> file)
        : file_(std::move(file)) {}

    /// The preview, its picture at most `pixelSize` on its longer side (never enlarged); none for a file of unknown
    /// type. Blocks the calling thread: never called on the main thread.
    std::optional<Content> generatePreview(int pixelSize = maxPixelSize) const;
    /// The desktop's cached thumbnail of a picture, shown while its preview is read; none for other files, or
    /// without one.
    std::optional<Content> cachedPreview() const;

    /// Raises the image readers' allocation limit (process-wide) to `allocationLimitMegabytes`; called once at
    /// start, before any reader runs.
    static void raiseAllocationLimit();

private:
    std::shared_ptr<MetadataFile> file_;
};
