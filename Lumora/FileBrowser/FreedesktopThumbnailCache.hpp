#pragma once

#include <QImage>

#include <filesystem>
#include <optional>

/// The desktop's shared thumbnail cache ($XDG_CACHE_HOME/thumbnails), read only: the largest fresh picture stored
/// for a file, as the desktop's thumbnailers made it (turned upright). Nothing is ever generated or written.
class FreedesktopThumbnailCache {
public:
    FreedesktopThumbnailCache() = delete;

    /// The picture of the file from the xx-large, x-large or large folder, the first whose "Thumb::URI" names the
    /// file and whose "Thumb::MTime" is the file's modification time, read in the decoder program (it blocks while it
    /// works); none when there is none.
    static std::optional<QImage> thumbnail(const std::filesystem::path& file);

    /// The cache's root folder: $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails.
    static std::filesystem::path folder();
    /// The file URI a cache entry is keyed by (percent-encoded) and the entry's file name (its MD5, ".png").
    static QByteArray uri(const std::filesystem::path& file);
    static std::string entryName(const std::filesystem::path& file);
};
