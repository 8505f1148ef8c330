#pragma once

#include <QIODevice>
#include <QImage>

#include <filesystem>
#include <optional>

/// Makes small images of image files: decoded at reduced scale where the format allows, at most `maxPixelSize`
/// pixels on the longer side, in the stored pixel orientation (the EXIF orientation is not applied). Safe to use
/// from any thread.
class ImageThumbailer {
public:
    explicit ImageThumbailer(int maxPixelSize)
        : maxPixelSize_(maxPixelSize) {}

    int maxPixelSize() const { return maxPixelSize_; }

    /// The thumbnail of the file; none when the file cannot be decoded.
    std::optional<QImage> thumbnail(const std::filesystem::path& path) const;
    /// The thumbnail of what the device reads; none when it cannot be decoded.
    std::optional<QImage> thumbnail(QIODevice& device) const;

private:
    int maxPixelSize_;
};
