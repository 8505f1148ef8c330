#pragma once

#include "Lumora/FileBrowser/FileContent.hpp"
#include "Lumora/FileBrowser/RawFilePicture.hpp"

#include <memory>
#include <optional>

class MetadataFile;

/// The sources the thumbnails and previews try in turn, each giving nothing when it fails. The file's own pictures
/// are decoded in the decoder program (IsolatedDecoder): one it crashes or spins on gives nothing. Pictures that come
/// upright (the desktop's cache, the raw decoder) are taken back to the file's stored pixel orientation by the
/// orientation it had when it was read. Any thread but the main one.
class FilePictureSources {
public:
    FilePictureSources() = delete;

    /// The desktop thumbnail cache's fresh picture of the file.
    static std::optional<FileContent> cachedPicture(const MetadataFile& file);
    /// The image reader's picture (or libheif's, of a HEIF picture), scaled to fit `maxPixelSize`, as stored.
    static std::optional<FileContent> readerPicture(const MetadataFile& file, int maxPixelSize);
    /// The raw decoder's reduced development.
    static std::optional<FileContent> rawPicture(const MetadataFile& file, RawFilePicture::Scale scale);
    /// The icon of the file's type.
    static FileContent iconPicture(const MetadataFile& file);
    /// Whether a player may be given the file: a regular file that can be opened for reading.
    static bool isPlayable(const MetadataFile& file);

    /// The chain of an image or sidecar file: the cache, the reader, the raw decoder, the icon.
    static std::optional<FileContent> imageChain(const MetadataFile& file, int maxPixelSize,
                                                 RawFilePicture::Scale scale);

    /// The chain of an image file that is not in a list, upright, at least `minimumSide` pixels on its shorter side
    /// where the file has that many: the cache's picture when it is that large, the image reader's (turned by the
    /// file's orientation), the raw decoder's, else the cache's smaller one; none when all fail.
    static std::optional<QImage> uprightPicture(const std::filesystem::path& file, int minimumSide,
                                                RawFilePicture::Scale scale);
};
