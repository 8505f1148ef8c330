#pragma once

#include <QSize>

class QImageReader;

#include <filesystem>
#include <optional>
#include <string>

/// What an image file's header says about its pixels, read without decoding them: the stored size, the EXIF
/// orientation (1 to 8) and the format's name.
struct ImageMetadata {
    QSize pixelSize;
    int orientation = 1;
    std::string format;

    /// The header of the file at `path`; none when no image reader knows the file or it holds no size.
    static std::optional<ImageMetadata> read(const std::filesystem::path& path);
    /// The header as the reader reads it, which can then still read the image.
    static std::optional<ImageMetadata> read(QImageReader& reader);

    /// The size as displayed: width and height exchanged for the orientations that turn by a quarter (5 to 8).
    QSize orientedSize() const;

    bool operator==(const ImageMetadata&) const = default;
};
