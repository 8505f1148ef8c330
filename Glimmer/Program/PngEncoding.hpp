#pragma once

#include <QImage>

#include <optional>
#include <string>

/// The PNG files the thumbnailer writes, through libpng: 8-bit RGB for an opaque picture, else RGBA, at a
/// compression chosen for speed (a thumbnail is written once and read often).
class PngEncoding {
public:
    PngEncoding() = delete;

    /// The PNG of the picture; none for a null picture or when libpng fails.
    static std::optional<std::string> of(const QImage& image);
};
