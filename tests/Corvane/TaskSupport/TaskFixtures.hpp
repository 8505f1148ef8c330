#pragma once

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Platform/FolderPhotoLibrary.hpp"
#include "Platform/ManualMainQueue.hpp"

#include "ScopedPhotoLibrary.hpp"
#include "Support/TempDir.hpp"
#include "Support/ToolEditors.hpp"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tasktest {

using Strings = std::vector<std::string>;

/// The display texts of the task's collected errors, in order.
Strings errorTexts(const AbstractTask& task);

/// Makes the task with the engines given (the kit's setting is put back at once), runs it on this thread and
/// delivers its announcements.
template <class Task>
std::shared_ptr<Task> performed(typename Task::Settings settings, EngineOption engines = EngineOption::all()) {
    platform::ManualMainQueue mainQueue;
    const EngineOption previous = KitSettings::shared().engineOption();
    KitSettings::shared().setEngineOption(engines);
    auto task = std::make_shared<Task>(std::move(settings));
    KitSettings::shared().setEngineOption(previous);
    task->perform();
    mainQueue.drain();
    return task;
}

/// Stands in for the tool while it lives: records the argument list of every job, in the order they start (jobs
/// run side by side included), and answers with empty output.
class ToolJobRecorder {
public:
    ToolJobRecorder();

    /// Read once the jobs have ended.
    std::vector<Strings> jobs;

private:
    std::mutex mutex_;
    ToolJobRunner::Replacement replacement_;
};

using testsupport::readEditors;

/// A tool editor of a folder, with its reading settings.
std::shared_ptr<TagEditor> folderEditor(const std::filesystem::path& folder, bool recursive,
                                        std::optional<std::vector<std::string>> extensions = std::nullopt,
                                        std::optional<std::string> password = std::nullopt);

/// A photo library in a folder, made the shared one for its lifetime, with read-write access granted.
struct SharedFolderLibrary {
    explicit SharedFolderLibrary(const std::filesystem::path& folder);

    /// Adds a copy of the file as an item and gives the item's editor as the import reads it.
    std::shared_ptr<TagEditor> addedEditor(const std::filesystem::path& file);

    std::shared_ptr<platform::FolderPhotoLibrary> library;
    ScopedPhotoLibrary scoped;
};

/// Runs a save task of the editors on this thread; gives its error texts.
Strings save(const std::vector<std::shared_ptr<TagEditor>>& editors);

/// Whether one of the texts holds the part.
bool holds(const Strings& texts, const std::string& part);

/// A JPEG with an Adobe segment and no tags: the tool makes no JFIF segment beside an Adobe one, so the file cannot
/// take JFIF values.
std::filesystem::path jfifLessAdobeJpeg(const testsupport::TempDir& dir, const std::string& name);

/// A phone's HEIC, "phone.heic": the carried HEIC given a phone's EXIF and maker notes (Apple.jpg's), of EXIF version
/// 0231 with a tag of 0232 (CompositeImage), a picture of 4032 by 3024 in an uncalibrated colour space, an altitude
/// of its position, and the camera in XMP-tiff as well.
std::filesystem::path phoneHeic(const testsupport::TempDir& dir);

/// The tag's value as the tool prints it for the file ("-s3"), without the line end; empty when it has none.
std::string toolValue(const std::filesystem::path& file, const std::string& tag);

} // namespace tasktest
