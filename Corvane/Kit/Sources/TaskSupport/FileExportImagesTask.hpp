#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETEmbeddedImageReader.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskProcessError.hpp"

#include <filesystem>
#include <optional>
#include <string>

/// Saves one kind of embedded image (EXIF thumbnail, JPEG of a raw file, preview) of each file as a JPEG file named
/// after the source ("IMG_1.CR2-JPEGFromRaw.jpg"), beside the source or in one folder; one sub-operation per file.
/// The image's bytes are written as the file holds them.
class FileExportImagesTask : public AbstractTask {
public:
    struct Settings {
        explicit Settings(TagEditorList editors);

        TagEditorList editors;
        ETEmbeddedImageReader::ImageSource source = ETEmbeddedImageReader::ImageSource::jpegFromRaw;
        /// The folder to write into, made when missing; none writes each image beside its source.
        std::optional<std::filesystem::path> destinationURL;
    };

    class ProcessError : public TaskProcessError<ProcessError> {
    public:
        /// Declared with the others; the extracted image is written as read, so nothing is encoded.
        static ProcessError imageDataInvalid() { return ProcessError("Image data invalid"); }
        static ProcessError folderEditorIsNotSupported() { return ProcessError("Folder editor is not supported"); }
        static ProcessError imageWritingFailed() { return ProcessError("Image writing failed"); }
        /// A file whose output goes where an earlier file of the run writes.
        static ProcessError outputIsTaken(const std::filesystem::path& output, const std::filesystem::path& source,
                                          const std::filesystem::path& earlier);
        /// A file whose output would replace one of the run's sources.
        static ProcessError outputIsASource(const std::filesystem::path& output, const std::filesystem::path& source);

    private:
        using TaskProcessError::TaskProcessError;
    };

    explicit FileExportImagesTask(Settings settings);

    const Settings& settings() const { return settings_; }

    bool isProgressIndeterminate() const override { return false; }
    std::string title() const override;

protected:
    void internProcess() override;

private:
    struct Export {
        std::shared_ptr<TagEditor> editor;
        std::filesystem::path imageURL;
        /// Whether an earlier file of the run or a source already has the output's place.
        bool isTaken = false;
        /// The earlier file that has the place; none when a source is there.
        std::optional<std::filesystem::path> takenBy;
    };

    std::filesystem::path imageURL(const TagEditor& editor) const;
    std::string readImage(const TagEditor& editor) const;
    void exportImage(const Export& job) const;

    const Settings settings_;
};
