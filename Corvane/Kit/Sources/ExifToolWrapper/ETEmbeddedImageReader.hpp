#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

/// Extracts one image that a file carries in its metadata (EXIF thumbnail, JPEG of a raw file, preview) with one
/// ExifTool job, and checks in the decoder program (platform::DecoderPool) that it decodes.
struct ETEmbeddedImageReader {
    enum class ImageSource { thumbnail, jpegFromRaw, previewImage };

    class ReadError : public std::runtime_error {
    public:
        static ReadError noFileProvided() { return ReadError("No file provided"); }
        static ReadError emptyOutput() { return ReadError("Empty output"); }
        static ReadError invalidData() { return ReadError("Invalid data"); }
        /// The file holds no image of the kind (a picture without an EXIF thumbnail).
        static ReadError imageIsMissing(const std::filesystem::path& file, ImageSource source);
        /// The file's image of the kind is not one that can be decoded.
        static ReadError unreadableImage(const std::filesystem::path& file, ImageSource source);
        /// The decoder could not tell whether the file's image of the kind decodes, for `reason`.
        static ReadError uncheckedImage(const std::filesystem::path& file, ImageSource source,
                                        const std::string& reason);

    private:
        using std::runtime_error::runtime_error;
    };

    /// "-ThumbnailImage", "-JpgFromRaw" or "-PreviewImage".
    static std::string toolOption(ImageSource source);
    /// "Thumbnail", "JPEGFromRaw" or "PreviewImage": what an exported image's name ends with.
    static std::string suffix(ImageSource source);

    bool ignoreMinorErrors = false;
    ImageSource imageSource = ImageSource::thumbnail;
    std::optional<TagStorageSource> storageSource;

    /// The image's bytes as the file holds them, the file's own image only (not those of documents embedded in
    /// it); throws `noFileProvided`, the tool's errors as an ETError, `imageIsMissing` when the file has none,
    /// `unreadableImage` when the bytes are no image and `uncheckedImage` when the decoder cannot tell.
    std::string readData() const;
};
