/*
 * Runs five bulk jobs over freshly written photo folders and checks that each one reports its
 * progress in steps while it works, not in a single jump at the end. A table pairs a job's name
 * and file count with a factory. The loop writes the photos, calls the factory on their folder,
 * lets a recorder perform the resulting task and then judges the values it collected. Some
 * factories read the photos they name, so the files have to be on disk before a factory is called.
 */
#include "Corvane/Kit/Sources/TaskSupport/CleanTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FolderImportGeotagTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SyncTagValuesTask.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "GeotagFixtures.hpp"
#include "ProgressRecorder.hpp"
#include "TaskFixtures.hpp"

#include "Support/Command.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using tasktest::Strings;

namespace {

// Counts from zero without padding: a stem of "photo" and a count of 12 give photo0.jpg to
// photo11.jpg. A count of zero gives an empty list.
std::vector<std::string> numberedNames(const std::string& stem, int count) {
    std::vector<std::string> made;
    for (int index = 0; index < count; ++index)
        made.push_back(stem + std::to_string(index) + ".jpg");
    return made;
}

} // namespace

// The tasks whose tool jobs write files move their progress file by file while the tool runs, from the progress
// lines it prints on standard output.
TEST(LongJobProgress, JobsThatWriteFilesReportProgressPerFile) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto track = tasktest::writeTrack(dir, "track.gpx");
    const struct {
        const char* job;
        // A factory that lists its files repeats this number in its own call of numberedNames; the
        // two have to agree, or it names photos that were not written.
        int files;
        std::function<std::shared_ptr<AbstractTask>(const std::filesystem::path&)> make;
    } cases[] = {
        {"a save of 200 files", 200,
         [](const std::filesystem::path& folder) {
             std::vector<std::filesystem::path> files;
             for (const auto& name : numberedNames("photo", 200))
                 files.push_back(folder / name);
             auto editors = tasktest::readEditors(files);
             for (const auto& editor : editors)
                 editor->setValue("Lumora", TagName("XMP", "Title"));
             return std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors));
         }},
        {"the cleaning of a folder", 30,
         [](const std::filesystem::path& folder) {
             return std::make_shared<CleanTagValuesTask>(
                 CleanTagValuesTask::Settings({tasktest::folderEditor(folder, false)}));
         }},
        {"the cleaning of files", 12,
         [](const std::filesystem::path& folder) {
             std::vector<std::filesystem::path> files;
             for (const auto& name : numberedNames("photo", 12))
                 files.push_back(folder / name);
             return std::make_shared<CleanTagValuesTask>(CleanTagValuesTask::Settings(tasktest::readEditors(files)));
         }},
        {"a tag synchronisation of a folder", 12,
         [](const std::filesystem::path& folder) {
             SyncTagValuesTask::Settings settings({tasktest::folderEditor(folder, false)});
             settings.tagCopies = {{TagName("EXIF", "DateTimeOriginal"), TagName("XMP", "CreateDate")}};
             return std::make_shared<SyncTagValuesTask>(settings);
         }},
        {"a geotag import", 12,
         [&track](const std::filesystem::path& folder) {
             // The track is captured by reference, which holds because the table and its factories
             // live no longer than the test body.
             FolderImportGeotagTask::Settings settings(tasktest::folderToolEditor(folder));
             settings.geotagFileURL = track;
             return std::make_shared<FolderImportGeotagTask>(settings);
         }},
    };
    for (const auto& check : cases) {
        // The job's name doubles as the folder's name, so no case sees the photos of another.
        const auto folder = dir / check.job;
        tasktest::writePhotos(folder, numberedNames("photo", check.files));
        const auto task = check.make(folder);
        tasktest::ProgressRecorder recorder;
        recorder.perform(task);
        EXPECT_EQ(tasktest::errorTexts(*task), Strings{}) << check.job;
        const auto progress = recorder.progressBeforeTheEnd();
        // The smallest jobs have 12 files, so ten values leave a little slack while still ruling
        // out a task that reports just a start and an end.
        EXPECT_GE(progress.size(), 10u) << check.job;
        // Equal neighbours pass: the progress may pause but not fall back.
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << check.job;
        EXPECT_EQ(task->progress(), 1.0) << check.job;
    }
}
