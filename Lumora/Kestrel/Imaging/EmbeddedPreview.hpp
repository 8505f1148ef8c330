#pragma once

#include <QImage>

#include <optional>
#include <string_view>

/// The largest picture a file holds in its metadata (the preview of a raw camera file, its JPEG, an EXIF
/// thumbnail), found by the image framework (exiv2) without decoding the file's own pixels: the picture as stored
/// and the file's EXIF orientation. Safe from any thread.
struct EmbeddedPreview {
    QImage picture;
    int orientation = 1;

    /// The preview in the whole content of a file; none when it holds none that decodes, or its content is of no
    /// kind exiv2 reads previews from. For the decoder program only: exiv2 is not safe on damaged files.
    static std::optional<EmbeddedPreview> of(std::string_view bytes);

    /// The picture turned by the orientation.
    QImage upright() const;
};
