#pragma once

#include "Lumora/Kestrel/Core/ThumbnailOptions.hpp"
#include "Lumora/Kestrel/Imaging/ImageMetadata.hpp"

#include <QImage>
#include <QImageReader>

#include <filesystem>
#include <memory>
#include <optional>

/// An image file read through one image reader, or through libheif for a HEIF picture no reader knows: the file is
/// opened and its header read once, when the object is made; its picture can then be decoded once. Not for several
/// threads at once.
class ImageFile {
public:
    explicit ImageFile(const std::filesystem::path& path);
    /// The image a device already open for reading holds, read from its current position; the object keeps the
    /// device.
    explicit ImageFile(std::unique_ptr<QIODevice> device);
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    /// The header; none when no image reader knows the file or it holds no size.
    const std::optional<ImageMetadata>& header() const { return header_; }
    /// The picture upright (its EXIF orientation applied), scaled down to fit the options' maximum; none when it
    /// cannot be decoded, or was decoded already.
    std::optional<QImage> upright(const ThumbnailOptions& options);

private:
    /// Takes the HEIF picture the device holds from its current position, when it is one.
    void takeHeif(QIODevice& device);

    std::unique_ptr<QIODevice> device_;
    QImageReader reader_;
    std::optional<ImageMetadata> header_;
    /// The whole HEIF file, read when no reader knew it.
    std::optional<QByteArray> heif_;
};
