#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"
#include "Platform/BitmapImage.hpp"

#include <optional>
#include <stdexcept>
#include <vector>

/// Replaces, or with no image removes, the EXIF thumbnail of files with one ExifTool job; the new thumbnail goes to
/// the tool as a JPEG file in the private temporary folder (0600), removed afterwards.
struct ETEmbeddedImageWriter {
    enum class ImageSource { thumbnail };

    class WriteError : public std::runtime_error {
    public:
        static WriteError noFileProvided() { return WriteError("No file provided"); }
        static WriteError imageDataInvalid() { return WriteError("Image data invalid"); }
        static WriteError copyOnDiskFailed() { return WriteError("Copy on disk failed"); }

    private:
        using std::runtime_error::runtime_error;
    };

    /// The JPEG quality of the written thumbnail.
    static constexpr int jpegQuality = 90;

    std::optional<platform::BitmapImage> image;
    bool ignoreMinorErrors = false;
    bool overwriteInPlace = true;
    ImageSource imageSource = ImageSource::thumbnail;
    std::vector<TagStorageSource> storageSources;

    /// Throws `noFileProvided`, `imageDataInvalid`, `copyOnDiskFailed` and the tool's errors as an ETError.
    void write() const;
};
