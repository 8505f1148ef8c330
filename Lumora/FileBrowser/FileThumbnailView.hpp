#pragma once

#include "Lumora/FileBrowser/FileThumbnailLoader.hpp"
#include "Lumora/FileBrowser/FileThumbnailSource.hpp"

#include <memory>

/// The thumbnails of the file lists: each file's picture loaded in the background on `FileThumbnailer::queue()`
/// when its cell is first drawn, turned by the file's current EXIF orientation, kept within the loader's bounds;
/// a file whose picture came or changed is posted so that its cells are drawn again.
class FileThumbnailView : public FileThumbnailSource {
public:
    explicit FileThumbnailView(FileThumbnailLoader::Generator generator = {}, FileThumbnailLoader::Limits limits = {});

    QPixmap thumbnail(const std::shared_ptr<MetadataFile>& file, const QSize& size) override;
    bool isLoading(const std::shared_ptr<MetadataFile>& file) const override;

    FileThumbnailLoader& loader() { return *loader_; }

    /// Makes a new view the shared thumbnail source of the file lists.
    static void installAsThumbnailSource();

private:
    std::shared_ptr<FileThumbnailLoader> loader_;
};
