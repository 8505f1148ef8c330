#pragma once

#include <QPixmap>
#include <QSize>

#include <memory>

class MetadataFile;

/// Where the thumbnail cells of the file lists get their pictures. Until a source that makes thumbnails is installed
/// the shared one has none. A source that gets or changes the picture of a file posts
/// `didChangeThumbnailNotification` on the default centre, on the main thread, with the file as sender; the file
/// tables then draw that file's thumbnail cells again.
class FileThumbnailSource {
public:
    static constexpr const char* didChangeThumbnailNotification = "FileThumbnailSourceDidChangeThumbnailNotification";

    virtual ~FileThumbnailSource() = default;

    /// The picture to draw now for the file in a cell area of `size`, turned as it is to be shown; a null pixmap
    /// when there is none (yet). Asked on the main thread at each drawing: it never waits for a picture.
    virtual QPixmap thumbnail(const std::shared_ptr<MetadataFile>& file, const QSize& size) = 0;
    /// Whether the file's picture is being made: its cells show a progress indicator meanwhile.
    virtual bool isLoading(const std::shared_ptr<MetadataFile>&) const { return false; }

    /// The source the cells draw with.
    static FileThumbnailSource& shared();
    /// Makes `source` the shared one (none: the source without pictures); gives back the previous one.
    static std::shared_ptr<FileThumbnailSource> install(std::shared_ptr<FileThumbnailSource> source);
};
