#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileList.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/GeotagCaptureTimes.hpp"
#include "Corvane/Kit/Sources/TaskSupport/GeotagMisses.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskProcessError.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct ETOutput;

/// Geotags the files of one folder from a track file (GPX, NMEA, KML and the other logs the tool reads) with one
/// tool job that matches each file's DateTimeOriginal (its unsaved one where it has one) with the track and writes
/// the GPS tags; a capture time is read with the offset the file records for it (OffsetTimeOriginal), in the
/// computer's time zone where it records none.
/// The summary says how many of the files the tool went through it tagged; every other one is named with why in
/// words ("no date", "taken 3 h after the track ends (EXIF:ExifIFD:DateTimeOriginal 2026:03:01 16:00:00+02:00)"),
/// grouped by reason: as a notice beside tagged files where the tool left it as it was, else as an error. The tool's
/// complaints about the track are errors too (a track with a point beyond the globe is not used at all), and a job
/// that tags no file never ends without one. Only the files on disk change; they are the task's changed files.
/// Runs on the writing queue, one after the other with saves.
class FolderImportGeotagTask : public AbstractTask {
public:
    struct Settings {
        explicit Settings(std::shared_ptr<ETTagEditor> editor)
            : editor(std::move(editor)) {}

        /// The folder whose files are geotagged.
        std::shared_ptr<ETTagEditor> editor;
        std::optional<std::filesystem::path> geotagFileURL;
        /// The camera clock's offset to the track ("01:00:00", "-00:00:30"); none gives no offset.
        std::optional<std::string> geoSyncString;
        /// None counts as true.
        std::optional<bool> ignoreMinorErrors;
        /// The capture dates of files of the folder that the window holds edited and not saved, which the job
        /// places them by instead of the dates saved in them.
        GeotagCaptureTimes::Dates unsavedDates;
    };

    class ProcessError : public TaskProcessError<ProcessError> {
    public:
        static ProcessError editorIsNotAFolder() { return ProcessError("Editor is not a folder"); }
        static ProcessError geotagFileIsMissing() { return ProcessError("Geotag file is missing"); }
        static ProcessError geotagFileIsNotSupported() { return ProcessError("Geotag file is not supported"); }
        /// A file the tool left without its GPS tags, with the reasons in words ("no date").
        static ProcessError fileIsNotGeotagged(const std::filesystem::path& file, const std::string& reasons);
        static ProcessError noFileIsGeotagged() { return ProcessError("No file was geotagged"); }
        /// The folder holds files in its subfolders alone, and its item does not read them.
        static ProcessError noFileIsGeotaggedOutsideSubfolders() {
            return ProcessError(
                "No file was geotagged: the files are in subfolders, which this folder does not "
                "read. To include them, choose File > Folder Settings and check \"Include the files of its "
                "subfolders\"");
        }

    private:
        using TaskProcessError::TaskProcessError;
    };

    /// The lower-case extensions of the track files the tool reads.
    static const std::set<std::string>& supportedGeotagTypes();
    /// Whether the path's extension, lower-cased, is one of `supportedGeotagTypes()`.
    static bool canImportGeotag(const std::filesystem::path& url);

    explicit FolderImportGeotagTask(Settings settings);

    const Settings& settings() const { return settings_; }

    /// The tool writes the files: one writer at a time with the saves.
    Priority priority() const override { return Priority::writing; }
    bool isProgressIndeterminate() const override { return false; }
    std::string title() const override;

protected:
    void internProcess() override;

private:
    using Reasons = std::vector<GeotagMisses::Reason>;

    /// Errors for the files the job went through without tagging them, and for the tool's complaints.
    void reportOutcome(const ETOutput& output, const ETFileReplacement& replacement, const ETFileList& errorList,
                       const ETFileList& unchangedList);
    /// One message per file left without a position, grouped by the kind of its first reason: a notice where others
    /// were tagged and the tool left it as it was, else an error; none for a file whose only reason is the track's
    /// fault the job reported.
    void reportUntaggedFiles(const std::vector<std::string>& files,
                             const std::map<std::filesystem::path, Reasons>& reasons, const ETFileList& errorList,
                             bool someTagged, bool trackFailed);
    /// Whether the folder, read without its subfolders, has no files of its own but some in its subfolders.
    bool holdsFilesInSubfoldersAlone() const;

    const Settings settings_;
};
