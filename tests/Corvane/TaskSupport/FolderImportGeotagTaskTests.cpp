#include "Corvane/Kit/Sources/TaskSupport/FolderImportGeotagTask.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "GeotagFixtures.hpp"
#include "RecordedRun.hpp"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;
using tasktest::RecordedRun;

namespace {

std::shared_ptr<FolderImportGeotagTask> importTask(FolderImportGeotagTask::Settings settings) {
    return std::make_shared<FolderImportGeotagTask>(std::move(settings));
}

} // namespace

TEST(FolderImportGeotagTask, OneJobOverTheFolderWithTheTrackAndTheOffset) {
    testsupport::TempDir dir;
    const auto track = tasktest::writeTrack(dir, "track.GPX");

    FolderImportGeotagTask::Settings plain(tasktest::folderToolEditor(dir.path()));
    plain.geotagFileURL = track;
    const RecordedRun plainRun(importTask(plain));
    ASSERT_EQ(plainRun.jobs.size(), 1u);
    EXPECT_EQ(plainRun.jobs.front(), (Strings{"-geotag", track.string(), "-geosync=", "-geotime<DateTimeOriginal", "-P",
                                              "-q", "-charset", "UTF8", "-sep", ",", "-m", "-overwrite_original", "-P",
                                              "-ee", "-b", dir.path().string(), "-execute"}));
    EXPECT_TRUE(plainRun.errors.empty());

    // A recursive, filtered, protected folder; an offset; minor errors not ignored.
    FolderImportGeotagTask::Settings full(
        tasktest::folderToolEditor(dir.path(), true, std::vector<std::string>{"jpg", "cr2"}, "secret"));
    full.geotagFileURL = track;
    full.geoSyncString = "01:00:00";
    full.ignoreMinorErrors = false;
    const RecordedRun fullRun(importTask(full));
    ASSERT_EQ(fullRun.jobs.size(), 1u);
    EXPECT_EQ(fullRun.jobs.front(), (Strings{"-geotag",
                                             track.string(),
                                             "-geosync=01:00:00",
                                             "-geotime<DateTimeOriginal",
                                             "-P",
                                             "-q",
                                             "-charset",
                                             "UTF8",
                                             "-sep",
                                             ",",
                                             "-overwrite_original",
                                             "-P",
                                             "-r",
                                             "-ee",
                                             "-b",
                                             "-ext",
                                             "jpg",
                                             "-ext",
                                             "cr2",
                                             "-password",
                                             "secret",
                                             dir.path().string(),
                                             "-execute"}));
}

TEST(FolderImportGeotagTask, ChecksEndTheTaskBeforeAnyJob) {
    testsupport::TempDir dir;
    const auto photo = dir.write("photo.jpg", "x");
    const auto track = tasktest::writeTrack(dir, "track.gpx");
    const auto folder = tasktest::folderToolEditor(dir.path());

    FolderImportGeotagTask::Settings onAFile(ETTagEditor::make(TagStorage(TagStorageSource(photo, nullptr, {}))));
    onAFile.geotagFileURL = track;
    FolderImportGeotagTask::Settings noTrack(folder);
    FolderImportGeotagTask::Settings table(folder);
    table.geotagFileURL = dir / "track.csv";
    const struct {
        FolderImportGeotagTask::Settings settings;
        std::string error;
    } cases[] = {{onAFile, "Editor is not a folder"},
                 {noTrack, "Geotag file is missing"},
                 {table, "Geotag file is not supported"}};
    for (const auto& check : cases) {
        auto task = importTask(check.settings);
        const RecordedRun run(task);
        EXPECT_EQ(run.errors, Strings{check.error});
        EXPECT_TRUE(run.jobs.empty()) << check.error;
        EXPECT_EQ(task->status(), AbstractTask::Status::completed);
    }

    // The engine is checked first and hides the other faults.
    tasktest::ToolJobRecorder recorder;
    const auto withoutEngine = tasktest::performed<FolderImportGeotagTask>(FolderImportGeotagTask::Settings(folder),
                                                                           EngineOption::coreImage());
    EXPECT_EQ(tasktest::errorTexts(*withoutEngine), Strings{"Engine is not available"});
    EXPECT_TRUE(recorder.jobs.empty());
}

TEST(FolderImportGeotagTask, TrackTypesAreTestedByLowerCasedExtension) {
    for (const char* name : {"track.gpx", "track.GPX", "track.NMEA", "track.log", "a/b.Kml"})
        EXPECT_TRUE(FolderImportGeotagTask::canImportGeotag(name)) << name;
    for (const char* name : {"track.csv", "track", "gpx", ".gpx", "track.gpx.zip"})
        EXPECT_FALSE(FolderImportGeotagTask::canImportGeotag(name)) << name;
    EXPECT_EQ(FolderImportGeotagTask::supportedGeotagTypes().size(), 15u);
}

TEST(FolderImportGeotagTask, RealToolGeotagsTheFolderWithAndWithoutOffset) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto track = tasktest::writeTrack(dir, "track.gpx");
    const auto onTime = dir / "onTime";
    const auto shifted = dir / "shifted";
    tasktest::writePhotos(onTime, {"a&b.jpg", "sub/deep.jpg"});
    tasktest::writePhotos(shifted, {"c.jpg"});

    FolderImportGeotagTask::Settings settings(tasktest::folderToolEditor(onTime));
    settings.geotagFileURL = track;
    const auto task = tasktest::performed<FolderImportGeotagTask>(settings);
    EXPECT_EQ(task->priority(), AbstractTask::Priority::writing);
    EXPECT_TRUE(tasktest::errorTexts(*task).empty());
    EXPECT_EQ(task->status(), AbstractTask::Status::completed);
    EXPECT_EQ(task->progress(), 1.0);
    EXPECT_EQ(tasktest::toolValue(onTime / "a&b.jpg", "GPSLatitude#"), "52");    // 10:00 UTC on the track
    EXPECT_EQ(tasktest::toolValue(onTime / "sub/deep.jpg", "GPSLatitude#"), ""); // not recursive

    FolderImportGeotagTask::Settings offset(tasktest::folderToolEditor(shifted));
    offset.geotagFileURL = track;
    offset.geoSyncString = "-01:00:00";
    EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<FolderImportGeotagTask>(offset)).empty());
    EXPECT_EQ(tasktest::toolValue(shifted / "c.jpg", "GPSLatitude#"),
              "46"); // the camera clock one hour ahead of the track

    // The capture times are local times of the child's time zone.
    storagetest::ScopedTimeZone paris("Europe/Paris");
    tasktest::writePhotos(shifted, {"c.jpg"});
    FolderImportGeotagTask::Settings local(tasktest::folderToolEditor(shifted));
    local.geotagFileURL = track;
    EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<FolderImportGeotagTask>(local)).empty());
    EXPECT_EQ(tasktest::toolValue(shifted / "c.jpg", "GPSLatitude#"), "46"); // 10:00 in Paris is 09:00 UTC
}

TEST(FolderImportGeotagTask, ATrackThatIsNoFileIsMissing) {
    testsupport::TempDir dir;
    tasktest::writePhotos(dir / "photos", {"a.jpg"});
    std::filesystem::create_directory(dir / "folder.gpx");
    for (const auto& track : {dir / "missing.gpx", dir / "folder.gpx"}) {
        FolderImportGeotagTask::Settings settings(tasktest::folderToolEditor(dir / "photos"));
        settings.geotagFileURL = track;
        const RecordedRun run(importTask(settings));
        EXPECT_EQ(run.errors, Strings{"Geotag file is missing"}) << track;
        EXPECT_TRUE(run.jobs.empty()) << track;
    }
}
