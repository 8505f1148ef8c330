/*
 * Performs four tasks on a folder editor over real photos and compares the list in changedFiles()
 * with the paths expected. A table holds for each task a name, a function that builds its settings
 * and performs it, and the names of the files it should report. The loop gives each case its own
 * folder of three photos, so what one task writes cannot alter what the next one finds.
 */
#include "Corvane/Kit/Sources/TaskSupport/CleanTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FolderImportGeotagTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SyncTagValuesTask.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "GeotagFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/TempDir.hpp"
#include "TaskFixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Paths = std::vector<std::filesystem::path>;

// Puts the reported paths in order, so a test does not depend on the order in which a task lists
// them. The expected names are not sorted, so the table has to give them in path order:
// "late.jpg", "on time.jpg", "titled.jpg".
Paths sorted(Paths paths) {
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

// The files of a folder item that a task changed on disk are named, for the windows that list them to read them
// again; files it left as they were are not.
TEST(ChangedFiles, FolderTasksNameTheFilesTheyChangedOnDisk) {
    // GPX times are in UTC while the photos' times carry no zone. A fixed zone keeps the match
    // between them the same on every machine.
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto track = tasktest::writeTrack(dir, "track.gpx");
    const struct {
        const char* name;
        std::function<std::shared_ptr<AbstractTask>(const std::shared_ptr<TagEditor>& folder)> run;
        std::vector<std::string> changed;
    } cases[] = {
        {"geotag",
         [&](const std::shared_ptr<TagEditor>& folder) {
             // The cast is unchecked, so the editor handed in must really be an ETTagEditor.
             FolderImportGeotagTask::Settings settings(std::static_pointer_cast<ETTagEditor>(folder));
             settings.geotagFileURL = track;
             return tasktest::performed<FolderImportGeotagTask>(settings);
         },
         {"on time.jpg", "titled.jpg"}},
        {"save",
         [](const std::shared_ptr<TagEditor>& folder) {
             // Set on the folder, the title goes to all three photos. "titled.jpg" counts as
             // changed too, since its title turns from Quay into Harbour.
             folder->setValue(std::string("Harbour"), testtags::xmpTitle);
             return tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({folder}));
         },
         {"late.jpg", "on time.jpg", "titled.jpg"}},
        {"clean",
         [](const std::shared_ptr<TagEditor>& folder) {
             CleanTagValuesTask::Settings settings({folder});
             settings.streams = {TagStream::streamXMP()};
             return tasktest::performed<CleanTagValuesTask>(std::move(settings));
         },
         {"titled.jpg"}},
        {"copy between tags",
         [](const std::shared_ptr<TagEditor>& folder) {
             SyncTagValuesTask::Settings settings({folder});
             settings.tagCopies = {{testtags::xmpTitle, testtags::objectName}};
             return tasktest::performed<SyncTagValuesTask>(std::move(settings));
         },
         {"titled.jpg"}},
    };
    for (const auto& check : cases) {
        const auto folder = dir / check.name;
        // "late" lies outside the track; "titled" alone holds an XMP title.
        tasktest::writePhotos(folder, {"on time.jpg", "titled.jpg"});
        tasktest::writePhotos(folder, {"late.jpg"}, "2026:05:01 10:00:00");
        // Quay is what the clean case deletes and the copy case carries over to the object name.
        // The other two photos give those cases nothing to work on.
        testsupport::exiftool({"-q", "-overwrite_original", "-XMP:Title=Quay", (folder / "titled.jpg").string()});
        const auto task = check.run(tasktest::folderEditor(folder, false));
        Paths expected;
        for (const auto& name : check.changed)
            expected.push_back(folder / name);
        EXPECT_EQ(sorted(task->changedFiles()), expected) << check.name;
    }
}
