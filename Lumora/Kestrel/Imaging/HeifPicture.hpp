#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

/// A HEIF picture (HEIC, AVIF), which Qt's image readers do not know, decoded through libheif: the file's primary
/// image, turned and mirrored as the file's own transformations say. Safe from any thread.
class HeifPicture {
public:
    HeifPicture() = delete;

    /// Whether the first bytes of a file (64 are enough) may be those of a HEIF file: libheif does not rule them out
    /// by its brand. Whether libheif reads the file is for `size` to say.
    static bool isHeif(const QByteArray& head);
    /// The size of the primary image as displayed; none when libheif cannot read the file.
    static std::optional<QSize> size(const QByteArray& bytes);
    /// The primary image, as displayed; none when it cannot be decoded or would be larger than Qt's image readers
    /// may allocate.
    static std::optional<QImage> image(const QByteArray& bytes);
};
