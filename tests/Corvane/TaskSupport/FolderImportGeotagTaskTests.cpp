/*
 * Tests geotagging a folder of photos from a track file. With a recorder in the tool's place, the
 * arguments of the job and the early checks are fixed; with the real tool, photos are written with
 * known capture times, the task runs and the positions are read back from the files. The shared
 * track covers 08:00 to 11:00 UTC on 2026-03-01 and its latitude grows by a tenth of a degree a
 * minute, so 09:00 is 46 and 10:00 is 52. Expected latitudes follow from that. The time zone in
 * force decides how a capture time without an offset is read, so it has to be set before the task
 * runs.
 */
#include "Corvane/Kit/Sources/TaskSupport/FolderImportGeotagTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/GeotagCaptureTimes.hpp"
#include "Corvane/Kit/Sources/TaskSupport/GeotagMisses.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskNotice.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "GeotagFixtures.hpp"
#include "RecordedRun.hpp"
#include "Support/Fixtures.hpp"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;
using tasktest::RecordedRun;

namespace {

std::shared_ptr<FolderImportGeotagTask> importTask(FolderImportGeotagTask::Settings settings) {
    return std::make_shared<FolderImportGeotagTask>(std::move(settings));
}

/// The arguments with the private paths of the tool's file lists as "LIST".
Strings withLists(Strings arguments) {
    // The loop stops one short of the end because it replaces the argument after the option, and
    // an option at the very end has none. The paths of the lists are private to a run and could
    // not be written down as an expectation.
    for (size_t index = 0; index + 1 < arguments.size(); ++index)
        if (arguments[index] == "-efile!" || arguments[index] == "-efile2!")
            arguments[index + 1] = "LIST";
    return arguments;
}

} // namespace

TEST(FolderImportGeotagTask, OneJobOverTheFolderWithTheTrackAndTheOffset) {
    testsupport::TempDir dir;
    // The upper-case extension has to be accepted, and the path has to reach the tool as it is
    // spelled.
    const auto track = tasktest::writeTrack(dir, "track.GPX");

    FolderImportGeotagTask::Settings plain(tasktest::folderToolEditor(dir.path()));
    plain.geotagFileURL = track;
    const RecordedRun plainRun(importTask(plain));
    ASSERT_EQ(plainRun.jobs.size(), 1u);
    // The tool's warnings are not hidden: only the fixed command line's one "-q" applies.
    const auto command = [&](const std::string& geosync, const Strings& options) {
        Strings arguments{"-geotag", track.string(), geosync, "-geotime<GeotagCaptureTime",
                          "-P",      "-efile!",      "LIST",  "-efile2!",
                          "LIST",    "-charset",     "UTF8",  "-sep",
                          ","};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return arguments;
    };
    // Without an offset the option is still passed, with an empty value. "-m" stands here because
    // minor errors are ignored unless the settings say otherwise.
    EXPECT_EQ(withLists(plainRun.jobs.front()),
              command("-geosync=", {"-m", "-overwrite_original", "-P", "-ee", "-b", dir.path().string(), "-execute"}));
    EXPECT_EQ(plainRun.errors, Strings{"No file was geotagged"}) << "the recorder tags nothing";

    // A recursive, filtered, protected folder; an offset; minor errors not ignored.
    FolderImportGeotagTask::Settings full(
        tasktest::folderToolEditor(dir.path(), true, std::vector<std::string>{"jpg", "cr2"}, "secret"));
    full.geotagFileURL = track;
    full.geoSyncString = "01:00:00";
    full.ignoreMinorErrors = false;
    const RecordedRun fullRun(importTask(full));
    ASSERT_EQ(fullRun.jobs.size(), 1u);
    // Compared with the plain run, "-m" is gone and "-r" is added, an "-ext" stands before each
    // extension in the order given, and the password comes before the folder.
    EXPECT_EQ(withLists(fullRun.jobs.front()),
              command("-geosync=01:00:00", {"-overwrite_original", "-P", "-r", "-ee", "-b", "-ext", "jpg", "-ext",
                                            "cr2", "-password", "secret", dir.path().string(), "-execute"}));
}

TEST(FolderImportGeotagTask, ChecksEndTheTaskBeforeAnyJob) {
    testsupport::TempDir dir;
    const auto photo = dir.write("photo.jpg", "x");
    const auto track = tasktest::writeTrack(dir, "track.gpx");
    const auto folder = tasktest::folderToolEditor(dir.path());

    // Gets a usable track on the next line, so that the kind of editor is its one fault.
    FolderImportGeotagTask::Settings onAFile(ETTagEditor::make(TagStorage(TagStorageSource(photo, nullptr, {}))));
    onAFile.geotagFileURL = track;
    FolderImportGeotagTask::Settings noTrack(folder);
    FolderImportGeotagTask::Settings table(folder);
    // No file of this name exists, and still the error speaks of the type: the type is checked
    // before the existence.
    table.geotagFileURL = dir / "track.csv";
    const struct {
        FolderImportGeotagTask::Settings settings;
        std::string error;
    } cases[] = {{onAFile, "Editor is not a folder"},
                 {noTrack, "Geotag file is missing"},
                 {table, "Geotag file is not supported"}};
    for (const auto& check : cases) {
        // Kept in a variable because the status is read from the task after the run.
        auto task = importTask(check.settings);
        const RecordedRun run(task);
        EXPECT_EQ(run.errors, Strings{check.error});
        EXPECT_TRUE(run.jobs.empty()) << check.error;
        // A failed check ends the task in the ordinary way: it counts as completed, and the fault
        // is found in its errors.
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
    // For std::filesystem a name that begins with a dot and has no other dot has no extension, so
    // ".gpx" is refused like "gpx". In "track.gpx.zip" the last extension decides.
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
    EXPECT_EQ(task->summary(), "The file was geotagged");
    EXPECT_EQ(tasktest::toolValue(onTime / "a&b.jpg", "GPSLatitude#"), "52");    // 10:00 UTC on the track
    EXPECT_EQ(tasktest::toolValue(onTime / "sub/deep.jpg", "GPSLatitude#"), ""); // not recursive

    FolderImportGeotagTask::Settings offset(tasktest::folderToolEditor(shifted));
    offset.geotagFileURL = track;
    // The offset is added to the capture time: 10:00 less one hour is 09:00 on the track, which is
    // latitude 46.
    offset.geoSyncString = "-01:00:00";
    EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<FolderImportGeotagTask>(offset)).empty());
    EXPECT_EQ(tasktest::toolValue(shifted / "c.jpg", "GPSLatitude#"),
              "46"); // the camera clock one hour ahead of the track

    // The capture times are local times of the child's time zone.
    storagetest::ScopedTimeZone paris("Europe/Paris");
    // c.jpg already carries latitude 46 from the run above, the very value expected below, so it
    // is written again before the next run.
    tasktest::writePhotos(shifted, {"c.jpg"});
    FolderImportGeotagTask::Settings local(tasktest::folderToolEditor(shifted));
    local.geotagFileURL = track;
    EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<FolderImportGeotagTask>(local)).empty());
    EXPECT_EQ(tasktest::toolValue(shifted / "c.jpg", "GPSLatitude#"), "46"); // 10:00 in Paris is 09:00 UTC
}

TEST(FolderImportGeotagTask, ACaptureTimeIsReadWithTheOffsetTheFileRecordsAndInTheComputersZoneWithout) {
    storagetest::ScopedTimeZone tokyo("Asia/Tokyo");
    testsupport::TempDir dir;
    const auto track = tasktest::writeTrack(dir, "track.gpx"); // 2026-03-01 08:00 to 11:00 UTC
    const auto photos = dir / "photos";
    const struct {
        const char* name;
        const char* taken;
        // Null for a photo that records no offset; its capture time is then one of Tokyo, nine
        // hours ahead of UTC.
        const char* offset;
        const char* latitude;
    } cases[] = {
        {"zoned.jpg", "2026:03:01 11:00:00", "+01:00", "52"},    // 10:00 UTC, not 02:00 UTC
        {"unzoned.jpg", "2026:03:01 19:00:00", nullptr, "52"},   // 19:00 in Tokyo is 10:00 UTC
        {"zoned-late.jpg", "2026:03:01 16:00:00", "+02:00", ""}, // 14:00 UTC, not 07:00 UTC
    };
    for (const auto& photo : cases) {
        tasktest::writePhotos(photos, {photo.name}, photo.taken);
        if (photo.offset)
            testsupport::exiftool({"-q", "-overwrite_original", std::string("-OffsetTimeOriginal=") + photo.offset,
                                   (photos / photo.name).string()});
    }
    FolderImportGeotagTask::Settings settings(tasktest::folderToolEditor(photos));
    settings.geotagFileURL = track;
    const auto task = tasktest::performed<FolderImportGeotagTask>(settings);
    // 16:00 at +02:00 is 14:00 UTC, three hours after the track's end at 11:00. Read as Tokyo time
    // it would be 07:00 UTC, an hour before the track begins. The message gives the date together
    // with the offset it was read with.
    EXPECT_EQ(tasktest::errorTexts(*task),
              Strings{"File is not geotagged: taken 3 h after the track ends (EXIF:ExifIFD:DateTimeOriginal "
                      "2026:03:01 16:00:00+02:00) - " +
                      (photos / "zoned-late.jpg").string()});
    // An empty latitude stands for a file that was left without a position.
    for (const auto& photo : cases)
        EXPECT_EQ(tasktest::toolValue(photos / photo.name, "GPSLatitude#"), photo.latitude) << photo.name;
}

TEST(FolderImportGeotagTask, ATrackThatIsNoFileIsMissing) {
    testsupport::TempDir dir;
    tasktest::writePhotos(dir / "photos", {"a.jpg"});
    // The name passes the test of the extension, so what is refused here is that a folder stands
    // where a file is needed. The message is the same as for a path that does not exist.
    std::filesystem::create_directory(dir / "folder.gpx");
    for (const auto& track : {dir / "missing.gpx", dir / "folder.gpx"}) {
        FolderImportGeotagTask::Settings settings(tasktest::folderToolEditor(dir / "photos"));
        settings.geotagFileURL = track;
        const RecordedRun run(importTask(settings));
        EXPECT_EQ(run.errors, Strings{"Geotag file is missing"}) << track;
        EXPECT_TRUE(run.jobs.empty()) << track;
    }
}

TEST(FolderImportGeotagTask, RealToolSaysHowManyFilesItTaggedAndWhyNotTheOthersInWords) {
    testsupport::TempDir dir;
    const auto track = tasktest::writeTrack(dir, "track.gpx"); // 2026-03-01 08:00 to 11:00 UTC
    const auto text = dir.write("notes.txt", "Not a track at all\n");
    // A track that ends on 2020-01-01 at 00:10 UTC. From there to 2026-03-01 at 14:00 UTC it is
    // 2251 days, 13 hours and 50 minutes, which the messages round to 2252 days.
    const auto early = dir.write("early.gpx", "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\" "
                                              "xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>"
                                              "<trkpt lat=\"1\" lon=\"1\"><time>2020-01-01T00:00:00Z</time></trkpt>"
                                              "<trkpt lat=\"2\" lon=\"2\"><time>2020-01-01T00:10:00Z</time></trkpt>"
                                              "</trkseg></trk></gpx>\n");
    const struct {
        std::filesystem::path track;
        const char* zone;
        std::optional<std::string> offset;
        // Decides when "on time.jpg" was taken: at 10:00, in the middle of the shared track, or at
        // 14:00, where none of the tracks below has a point.
        bool matchesOnTime;
        Strings errors; // with "<on>", "<late>" and "<undated>" for the photos' paths (marks no folder name holds)
        std::string summary;
    } cases[] = {
        // Beside a file tagged, those left as they were are notes, grouped by reason.
        {track,
         "UTC",
         std::nullopt,
         true,
         {"File is not geotagged: taken 3 h after the track ends (EXIF:ExifIFD:DateTimeOriginal 2026:03:01 14:00:00) "
          "- <late>",
          "File is not geotagged: no date - <undated>"},
         "1 of 3 files was geotagged"},
        // 14:00 in Paris in March is 13:00 UTC, which the offset of an hour makes 14:00 UTC: 3 h after the end.
        {track,
         "Europe/Paris",
         "01:00:00",
         false,
         {"File is not geotagged: taken 3 h after the track ends (EXIF:ExifIFD:DateTimeOriginal 2026:03:01 14:00:00) "
          "- <late>",
          "File is not geotagged: taken 3 h after the track ends (EXIF:ExifIFD:DateTimeOriginal 2026:03:01 14:00:00) "
          "- <on>",
          "File is not geotagged: no date - <undated>"},
         "0 of 3 files were geotagged"},
        {early,
         "UTC",
         std::nullopt,
         false,
         {"File is not geotagged: taken 2252 days after the track ends (EXIF:ExifIFD:DateTimeOriginal 2026:03:01 "
          "14:00:00) - <late>",
          "File is not geotagged: taken 2252 days after the track ends (EXIF:ExifIFD:DateTimeOriginal 2026:03:01 "
          "14:00:00) - <on>",
          "File is not geotagged: no date - <undated>"},
         "0 of 3 files were geotagged"},
        // The track's fault says why no file could use it.
        {text,
         "UTC",
         std::nullopt,
         false,
         {"No track points found in GPS file '" + text.string() + "'\n", "File is not geotagged: no date - <undated>"},
         "0 of 3 files were geotagged"},
    };
    int number = 0;
    for (const auto& check : cases) {
        // Holds for one round of the loop. It comes before the run because the capture times,
        // which have no offset here, are read in this zone.
        storagetest::ScopedTimeZone zone(check.zone);
        // A folder of its own for each case, so that no photo brings a position along from the
        // case before.
        const auto photos = dir / ("photos-" + std::to_string(++number));
        tasktest::writePhotos(photos, {"on time.jpg"},
                              check.matchesOnTime ? "2026:03:01 10:00:00" : "2026:03:01 14:00:00");
        // The name holds " - ", the same characters that stand before the path in a message.
        // Cutting a message at the last of them would give a wrong file name.
        tasktest::writePhotos(photos, {"late - 1.jpg"}, "2026:03:01 14:00:00");
        // No capture time, and a warning about the file that stops no write.
        tasktest::writePhotos(photos, {"undated.jpg"});
        const auto undated = photos / "undated.jpg";
        testsupport::exiftool(
            {"-q", "-overwrite_original", "-DateTimeOriginal=", "-IPTC:City=Lyon", "-XMP:City=Lyon", undated.string()});
        // Written in a second call, after the IPTC data the digest is about. It does not match
        // that data.
        testsupport::exiftool(
            {"-q", "-overwrite_original", "-IPTCDigest=0123456789abcdef0123456789abcdef", undated.string()});
        FolderImportGeotagTask::Settings settings(tasktest::folderToolEditor(photos));
        settings.geotagFileURL = check.track;
        settings.geoSyncString = check.offset;
        const auto task = tasktest::performed<FolderImportGeotagTask>(settings);
        EXPECT_EQ(task->status(), AbstractTask::Status::completed);
        Strings expected;
        // Taken by value because the mark in it is replaced. The marks are needed because the
        // folder of a case gets its name inside the loop, after the table has been built.
        for (auto error : check.errors) {
            for (const auto& [mark, name] : {std::pair{"<late>", "late - 1.jpg"}, std::pair{"<on>", "on time.jpg"},
                                             std::pair{"<undated>", "undated.jpg"}})
                if (const auto at = error.find(mark); at != std::string::npos)
                    error.replace(at, std::string(mark).size(), (photos / name).string());
            expected.push_back(error);
        }
        // The order counts too: within one reason "late - 1.jpg" comes before "on time.jpg". With
        // the text that is no track, the two dated photos get no message of their own, as the
        // fault of the track covers them.
        EXPECT_EQ(tasktest::errorTexts(*task), expected) << check.track;
        // The errors are mere notices in the one case where a photo was tagged. Where none was,
        // the run has to count as failed, even though the texts about the single files look the
        // same.
        EXPECT_EQ(TaskNotice::areAllNotices(task->errors()), check.matchesOnTime) << check.track;
        EXPECT_EQ(task->summary(), check.summary) << check.track;
        EXPECT_EQ(tasktest::toolValue(photos / "on time.jpg", "GPSLatitude#"), check.matchesOnTime ? "52" : "")
            << check.track;
        EXPECT_EQ(tasktest::toolValue(photos / "late - 1.jpg", "GPSLatitude#"), "") << check.track;
    }
}

TEST(FolderImportGeotagTask, ATrackWithAPointBeyondTheGlobeIsRefusedNamingThePointAndChangesNoFile) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto original = testsupport::readFile(tasktest::writeTrack(dir, "track.gpx"));
    // A case changes one coordinate of the good track, the latitude of the point at 08:40 or the
    // longitude of the point at 09:40. The limits are 90 and 180 degrees, so -180.5 is just
    // beyond.
    const struct {
        const char* from;
        const char* to;
        std::string fault;
    } cases[] = {
        {"lat=\"44.0\"", "lat=\"95\"",
         "2026:03:01 08:40:00 UTC in the track file '<track>' lies beyond the globe, "
         "with a latitude of 95 (latitudes lie within ±90°)"},
        {"lon=\"12.0\"", "lon=\"-180.5\"",
         "2026:03:01 09:40:00 UTC in the track file '<track>' lies beyond the globe, with a longitude of -180.5 "
         "(longitudes lie within ±180°)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        auto text = original;
        // If the text to replace is not in the track, find gives npos and replace throws, so a
        // changed fixture cannot turn this into a test of the good track.
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        const auto track = dir.write("beyond.gpx", text);
        const auto photos = dir / "photos";
        // Taken at the very minute of the bad point in the first case. b.jpg, at 10:00, is away
        // from the bad point in both cases and still has to stay as it is, because the track is
        // refused as a whole.
        tasktest::writePhotos(photos, {"a.jpg"}, "2026:03:01 08:40:00");
        tasktest::writePhotos(photos, {"b.jpg"}, "2026:03:01 10:00:00");
        // The bytes of the whole files are kept, so that a file rewritten without a position would
        // show as well.
        const auto before = std::pair{testsupport::readFile(photos / "a.jpg"), testsupport::readFile(photos / "b.jpg")};
        FolderImportGeotagTask::Settings settings(tasktest::folderToolEditor(photos));
        settings.geotagFileURL = track;
        const auto task = tasktest::performed<FolderImportGeotagTask>(settings);
        auto fault = c.fault;
        // 7 is the length of the mark. It stands behind the date, so putting in a longer path does
        // not shift the part that is cut off next.
        fault.replace(fault.find("<track>"), 7, track.string());
        // The first 19 characters are the date and time, such as 2026:03:01 08:40:00. The message
        // has milliseconds after them, so ".000" is put in between these and the rest.
        EXPECT_EQ(tasktest::errorTexts(*task), Strings{"The point of " + fault.substr(0, 19) + ".000" +
                                                       fault.substr(19) + ": the track is not used\n"});
        EXPECT_EQ(task->summary(), "0 of 2 files were geotagged");
        EXPECT_EQ((std::pair{testsupport::readFile(photos / "a.jpg"), testsupport::readFile(photos / "b.jpg")}), before)
            << "every file as it was";
    }
}

TEST(FolderImportGeotagTask, TheEXIFDateTheWindowShowsPlacesAFileAndAMissNamesTheDateItUsedAndItsTag) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto photos = dir / "photos";
    std::filesystem::create_directories(photos);
    // Its EXIF date is 14:17:08 in the computer's zone; its maker note's, 14:17:08.253+01:00, an hour earlier.
    const auto flir = photos / "FLIR.jpg";
    std::filesystem::copy_file(testsupport::sharedFixture("carried/FLIR.jpg"), flir);
    // A sidecar's date alone, 2 h after the track.
    const auto sidecar = photos / "late.xmp";
    // "-o" makes the tool create the sidecar from the tags given, without a source file. Its date
    // of 16:30 UTC is two hours after the last point of the track, at 14:30.
    testsupport::exiftool({"-q", "-o", sidecar.string(), "-XMP-exif:DateTimeOriginal=2012:02:11 16:30:00+00:00"});
    // Between 14:00 at latitude 45 and 14:30 at 46, the time 14:17:08 is 1028 of 1800 seconds
    // along, which gives 45.5711. By the date of the maker note the photo would lie at 13:17:08
    // UTC, before the track begins, and would get no position.
    const auto track = dir.write("track.gpx", "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\" "
                                              "xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>"
                                              "<trkpt lat=\"45\" lon=\"6\"><time>2012-02-11T14:00:00Z</time></trkpt>"
                                              "<trkpt lat=\"46\" lon=\"7\"><time>2012-02-11T14:30:00Z</time></trkpt>"
                                              "</trkseg></trk></gpx>\n");
    // Both extensions are listed, so the sidecar is read as a file of its own beside the photo and
    // counts as one of the two in the summary.
    FolderImportGeotagTask::Settings settings(
        tasktest::folderToolEditor(photos, false, std::vector<std::string>{"jpg", "xmp"}));
    settings.geotagFileURL = track;
    const auto task = tasktest::performed<FolderImportGeotagTask>(settings);
    EXPECT_EQ(tasktest::errorTexts(*task),
              Strings{"File is not geotagged: taken 2 h after the track ends (XMP:XMP-exif:DateTimeOriginal "
                      "2012:02:11 16:30:00+00:00) - " +
                      sidecar.string()});
    // One file was tagged, so the miss of the other is a notice and not a failure.
    EXPECT_TRUE(TaskNotice::areAllNotices(task->errors()));
    EXPECT_EQ(task->summary(), "1 of 2 files was geotagged");
    EXPECT_EQ(tasktest::toolValue(flir, "GPSLatitude#"), "45.5711111111111") << "placed at 14:17:08 UTC";
}

// A file the window holds with its capture date edited and not saved is placed by that date, as the window shows it
// (a shift, a new offset, an XMP date, a date removed), and a miss names it; the dates on disk stay as they are.
TEST(FolderImportGeotagTask, AFilesUnsavedDateIsTheOneThatPlacesIt) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto track = tasktest::writeTrack(dir, "track.gpx"); // 2026-03-01 08:00 to 11:00 UTC, 10:00 at 52°
    const auto photos = dir / "photos";
    const TagName exifDate("EXIF", "DateTimeOriginal");
    const TagName exifOffset("EXIF", "OffsetTimeOriginal");
    const TagName xmpDate("XMP", "DateTimeOriginal");
    const struct {
        const char* name;
        // Arguments for the tool, applied to the file on disk before the editors read it. Empty
        // for a photo that stays as it was written.
        std::vector<std::string> written;
        // Values set in the editor and not saved. An empty value removes the tag.
        std::vector<std::pair<TagName, std::string>> edits;
        // Follows from the edited date: 10:30 is 55, 10:00 at +01:00 is 09:00 UTC and thus 46, and
        // 10:20 is 54. By the dates on disk all six photos would be placed at 10:00 and get 52, so
        // a run that ignored the edits would show. Empty means no position.
        const char* latitude;
    } cases[] = {
        {"saved.jpg", {}, {}, "52"},
        {"shifted.jpg", {}, {{exifDate, "2026:03:01 10:30:00"}}, "55"},
        {"zoned.jpg", {}, {{exifOffset, "+01:00"}}, "46"},
        {"xmp.jpg",
         {"-EXIF:DateTimeOriginal=", "-XMP-exif:DateTimeOriginal=2026:03:01 10:00:00+00:00"},
         {{xmpDate, "2026:03:01 10:20:00+00:00"}},
         "54"},
        {"removed.jpg", {}, {{exifDate, ""}}, ""},
        {"late.jpg", {}, {{exifDate, "2026:03:01 16:00:00"}}, ""},
    };
    std::vector<std::filesystem::path> files;
    for (const auto& photo : cases) {
        tasktest::writePhotos(photos, {photo.name});
        // Keeps the index of the case; the editors and the kept dates below are matched to the
        // files by it.
        files.push_back(photos / photo.name);
        if (!photo.written.empty()) {
            // A copy, because the cases are constant. The general options go in front and the file
            // to the end.
            auto arguments = photo.written;
            arguments.insert(arguments.begin(), {"-q", "-overwrite_original"});
            arguments.push_back(files.back().string());
            testsupport::exiftool(arguments);
        }
    }
    // Every date the file holds but its GPS stamps, which a geotag writes, and the file system's.
    const auto dates = [](const std::filesystem::path& file) {
        return testsupport::exiftool(
            {"-a", "-G1", "-s", "-n", "-time:all", "--GPS:all", "--Composite:all", "--System:all", file.string()});
    };
    // Read once all the files are complete, so that the edits below are the one difference between
    // an editor and its file.
    const auto editors = tasktest::readEditors(files);
    std::vector<std::string> datesBefore;
    for (std::size_t index = 0; index < files.size(); ++index) {
        for (const auto& [name, value] : cases[index].edits)
            editors[index]->setValue(value, name);
        datesBefore.push_back(dates(files[index]));
    }
    FolderImportGeotagTask::Settings settings(tasktest::folderToolEditor(photos));
    settings.geotagFileURL = track;
    // Collected after the edits, as there would be nothing to collect before them. The task itself
    // is given the folder, and the unsaved dates reach it through this setting.
    settings.unsavedDates = GeotagCaptureTimes::unsaved(editors);
    EXPECT_EQ(settings.unsavedDates.size(), 5u) << "every file with an edited date but the saved one";
    const auto task = tasktest::performed<FolderImportGeotagTask>(settings);
    // 16:00 is five hours after the end at 11:00, and the message names the edited date, not the
    // 10:00 on disk. removed.jpg counts as undated although its file still holds a date.
    EXPECT_EQ(tasktest::errorTexts(*task),
              (Strings{"File is not geotagged: taken 5 h after the track ends (EXIF:ExifIFD:DateTimeOriginal "
                       "2026:03:01 16:00:00) - " +
                           (photos / "late.jpg").string(),
                       "File is not geotagged: no date - " + (photos / "removed.jpg").string()}));
    for (std::size_t index = 0; index < files.size(); ++index) {
        SCOPED_TRACE(cases[index].name);
        EXPECT_EQ(tasktest::toolValue(files[index], "GPSLatitude#"), cases[index].latitude);
        EXPECT_EQ(dates(files[index]), datesBefore[index]) << "a save writes the dates";
    }
}

TEST(FolderImportGeotagTask, DurationsAreGivenInTheUnitThatReadsBest) {
    // The values stand on both sides of each change of unit. The result is rounded, not cut: 90 s
    // is 1.5 min and gives 2, 5399 s is 89.98 min and gives 90, 5400 s is 1.5 h and gives 2.
    // Minutes and hours thus begin at one and a half of the unit, days at two.
    const std::pair<long long, const char*> spans[] = {{0, "0 s"},       {89, "89 s"},       {90, "2 min"},
                                                       {5399, "90 min"}, {5400, "2 h"},      {3 * 3600, "3 h"},
                                                       {172799, "48 h"}, {172800, "2 days"}, {61 * 86400, "61 days"}};
    for (const auto& [seconds, text] : spans)
        EXPECT_EQ(GeotagMisses::duration(seconds), text) << seconds;
}

TEST(FolderImportGeotagTask, AJobThatTagsNothingNeverEndsWithoutAnError) {
    testsupport::TempDir dir;
    const auto track = tasktest::writeTrack(dir, "track.gpx");
    // In an empty folder no single file can be named as a miss, so the task has to report an error
    // about the run as a whole.
    std::filesystem::create_directory(dir / "empty");
    FolderImportGeotagTask::Settings settings(tasktest::folderToolEditor(dir / "empty"));
    settings.geotagFileURL = track;
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<FolderImportGeotagTask>(settings)),
              Strings{"No file was geotagged"});

    // The files are there, in subfolders the folder does not read.
    tasktest::writePhotos(dir / "trip", {"day 1/a.jpg", "day 2/b.jpg"});
    // The folder is opened without its subfolders, where both photos lie. The error then has to
    // say more than for an empty folder, including how to change the setting.
    FolderImportGeotagTask::Settings flat(tasktest::folderToolEditor(dir / "trip"));
    flat.geotagFileURL = track;
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<FolderImportGeotagTask>(flat)),
              Strings{"No file was geotagged: the files are in subfolders, which this folder does not read. To "
                      "include them, choose File > Folder Settings and check \"Include the files of its "
                      "subfolders\""});
    // The same photos through a recursive folder are tagged without an error, which shows that the
    // setting named in the message above is the one that matters.
    FolderImportGeotagTask::Settings deep(tasktest::folderToolEditor(dir / "trip", true));
    deep.geotagFileURL = track;
    EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<FolderImportGeotagTask>(deep)).empty());
    EXPECT_EQ(tasktest::toolValue(dir / "trip" / "day 2" / "b.jpg", "GPSLatitude#"), "52");
}
