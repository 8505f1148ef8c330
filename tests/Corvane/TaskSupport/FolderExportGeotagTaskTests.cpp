/*
 * Tests the export of a folder's geotags as a GPX or KML document. Where a recorder takes the
 * tool's place, the test supplies the output and looks at the arguments, the order of the errors
 * and the written bytes. Where the real tool runs, photos get positions and times first, and the
 * exported document is parsed back into a flat list of elements. Those tests set a time zone
 * before anything else, since a capture time without an offset is read in it.
 */
#include "Corvane/Kit/Sources/TaskSupport/FolderExportGeotagTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FolderImportGeotagTask.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "GeotagFixtures.hpp"
#include "RecordedRun.hpp"
#include "XMLElements.hpp"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;
using tasktest::RecordedRun;

namespace {

std::shared_ptr<FolderExportGeotagTask> exportTask(FolderExportGeotagTask::Settings settings) {
    return std::make_shared<FolderExportGeotagTask>(std::move(settings));
}

/// A folder of three geotagged JPEGs (one named with "&", one with "<" and a quote, one below a subfolder) and one
/// JPEG without a position.
std::filesystem::path geotaggedFolder(const testsupport::TempDir& dir) {
    const auto folder = dir / "photos";
    tasktest::writePhotos(folder, {"a&b.jpg", "x<'y'>.jpg", "sub/deep.jpg", "nowhere.jpg"});
    // A "#" after the tag name makes the tool take the raw number: 0 is above sea level, 1 below.
    // The GPS time of 09:00 differs from the capture time of 10:00 that the other photos have, so
    // the document shows which of the two was used.
    testsupport::exiftool({"-q", "-overwrite_original", "-GPSLatitude=48.5", "-GPSLatitudeRef=N", "-GPSLongitude=2.25",
                           "-GPSLongitudeRef=W", "-GPSAltitude=35", "-GPSAltitudeRef#=0", "-GPSDateStamp=2026:03:01",
                           "-GPSTimeStamp=09:00:00", (folder / "a&b.jpg").string()});
    // These two lie south of the equator and have neither altitude nor GPS time. Their latitude
    // has to turn negative, their elevation has to be absent and their time has to fall back to
    // the capture time.
    testsupport::exiftool({"-q", "-overwrite_original", "-GPSLatitude=10.5", "-GPSLatitudeRef=S", "-GPSLongitude=20",
                           "-GPSLongitudeRef=E", (folder / "x<'y'>.jpg").string(), (folder / "sub/deep.jpg").string()});
    return folder;
}

// The file names in the document that the real tool exports of the folder, in document order.
Strings exportedNames(const testsupport::TempDir& dir, const std::filesystem::path& folder,
                      FolderExportGeotagTask::Format format) {
    FolderExportGeotagTask::Settings settings(tasktest::folderToolEditor(folder));
    // The document stays in place after the return; the test of the order reads it again for the
    // times.
    settings.outputURL = dir / "geotags.xml";
    settings.format = format;
    EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<FolderExportGeotagTask>(settings)).empty());
    const auto document = tasktest::parseXMLElements(testsupport::readFile(dir / "geotags.xml"));
    // ADD_FAILURE is used because an ASSERT macro returns without a value, which does not compile
    // in a function that has to return one.
    if (!document) {
        ADD_FAILURE() << testsupport::readFile(dir / "geotags.xml");
        return {};
    }
    auto names = tasktest::textsOf(*document, "name");
    // Drops the name that belongs to the document itself, so that the names of the files remain.
    std::erase(names, "Lumora geotags");
    return names;
}

} // namespace

// Fixes the full argument list in its order. "-r" comes from the recursive folder, "-ext" and
// "-password" from its filter and its password, and "-m" is absent because minor errors are not
// ignored.
TEST(FolderExportGeotagTask, OneJobPrintsTheFolderThroughTheFormatResource) {
    testsupport::TempDir dir;
    FolderExportGeotagTask::Settings settings(
        tasktest::folderToolEditor(dir.path(), true, std::vector<std::string>{"jpg"}, "secret"));
    settings.outputURL = dir / "geotags.kml";
    settings.format = FolderExportGeotagTask::Format::kml;
    settings.ignoreMinorErrors = false;
    ETOutput output;
    output.binaryData = "<kml/>";
    const RecordedRun run(exportTask(settings), output);
    ASSERT_EQ(run.jobs.size(), 1u);
    // The format file is expected as an absolute path, which holds whatever the tool's working
    // directory is.
    const auto kml = std::filesystem::absolute(ZuzUdovizi::bundle().resourceFolder() / "kml.fmt");
    EXPECT_EQ(run.jobs.front(),
              (Strings{"-p", kml.string(), "-q", "-charset", "UTF8", "-sep", ",", "-overwrite_original", "-P", "-r",
                       "-ee", "-b", "-ext", "jpg", "-password", "secret", dir.path().string(), "-execute"}));
    EXPECT_TRUE(run.errors.empty());
    EXPECT_EQ(testsupport::readFile(dir / "geotags.kml"), "<kml/>");
}

TEST(FolderExportGeotagTask, ChecksComeFirstAndTheDocumentIsWrittenDespiteToolErrors) {
    testsupport::TempDir dir;
    const auto photo = dir.write("photo.jpg", "x");
    // An output is set on the next line, so the kind of editor is the one fault of this run.
    FolderExportGeotagTask::Settings onAFile(ETTagEditor::make(TagStorage(TagStorageSource(photo, nullptr, {}))));
    onAFile.outputURL = dir / "geotags.gpx";
    const RecordedRun fileRun(exportTask(onAFile));
    EXPECT_EQ(fileRun.errors, Strings{"Editor is not a folder"});
    EXPECT_TRUE(fileRun.jobs.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "geotags.gpx"));

    const RecordedRun noOutput(exportTask(FolderExportGeotagTask::Settings(tasktest::folderToolEditor(dir.path()))));
    EXPECT_EQ(noOutput.errors, Strings{"Output URL is missing"});
    EXPECT_TRUE(noOutput.jobs.empty());

    // What the tool printed replaces an existing document, also when it complained about some file.
    const auto existing = dir.write("geotags.gpx", "an older and much longer document");
    FolderExportGeotagTask::Settings settings(tasktest::folderToolEditor(dir.path()));
    settings.outputURL = existing;
    ETOutput output;
    output.binaryData = "<gpx/>";
    output.processLogs.push_back(ETOutput::ProcessLog::unknownLog("Error: File format error - broken.jpg"));
    const RecordedRun run(exportTask(settings), output);
    EXPECT_EQ(run.errors, Strings{"Error: File format error - broken.jpg\n"});
    EXPECT_EQ(testsupport::readFile(existing), "<gpx/>");

    // A document that cannot be written is the last error.
    settings.outputURL = dir / "no such folder" / "geotags.gpx";
    // The tool's message comes first and the failed write second, naming the path. The missing
    // folder is not created for the document.
    const RecordedRun unwritable(exportTask(settings), output);
    ASSERT_EQ(unwritable.errors.size(), 2u);
    EXPECT_NE(unwritable.errors.back().find("geotags.gpx"), std::string::npos) << unwritable.errors.back();
}

TEST(FolderExportGeotagTask, RealToolWritesOneEscapedPointPerGeotaggedFile) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto editor = tasktest::folderToolEditor(geotaggedFolder(dir), true);

    // The documents must be the same whether minor errors are ignored or not. Both rounds write to
    // the same two paths, so the second also replaces the documents of the first.
    for (const bool ignoreMinorErrors : {true, false}) {
        FolderExportGeotagTask::Settings gpxSettings(editor);
        gpxSettings.outputURL = dir / "geotags.gpx";
        gpxSettings.ignoreMinorErrors = ignoreMinorErrors;
        EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<FolderExportGeotagTask>(gpxSettings)).empty());
        const auto gpx = tasktest::parseXMLElements(testsupport::readFile(dir / "geotags.gpx"));
        ASSERT_TRUE(gpx) << testsupport::readFile(dir / "geotags.gpx");
        ASSERT_EQ(gpx->front().name, "gpx");
        auto names = tasktest::textsOf(*gpx, "name");
        // deep.jpg and x<'y'>.jpg share one time, so their order is not relied on here.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (Strings{"a&b.jpg", "deep.jpg", "x<'y'>.jpg"}));
        std::map<std::string, std::pair<std::string, std::string>> positions;
        // The elements stand in one list in document order, without nesting. A point takes the
        // name that follows it before the next point begins, which ties latitude and longitude to
        // a file.
        for (std::size_t i = 0; i < gpx->size(); ++i)
            if ((*gpx)[i].name == "trkpt")
                for (std::size_t j = i + 1; j < gpx->size() && (*gpx)[j].name != "trkpt"; ++j)
                    if ((*gpx)[j].name == "name")
                        positions[(*gpx)[j].text] = {(*gpx)[i].attributes.at("lat"), (*gpx)[i].attributes.at("lon")};
        // West and south turn into a minus sign. A name that is missing from the map yields an
        // empty pair here and fails the comparison instead of throwing.
        EXPECT_EQ(positions["a&b.jpg"], (std::pair<std::string, std::string>{"48.5", "-2.25"}));
        EXPECT_EQ(positions["x<'y'>.jpg"], (std::pair<std::string, std::string>{"-10.5", "20"}));
        // One of the three files has an altitude, so a single elevation is expected and no empty
        // or zero one for the others.
        EXPECT_EQ(tasktest::textsOf(*gpx, "ele"), Strings{"35"});
        // The GPS time, else the capture time.
        EXPECT_EQ(tasktest::textsOf(*gpx, "time"),
                  (Strings{"2026-03-01T09:00:00Z", "2026-03-01T10:00:00Z", "2026-03-01T10:00:00Z"}));

        FolderExportGeotagTask::Settings kmlSettings(editor);
        kmlSettings.outputURL = dir / "geotags.kml";
        kmlSettings.format = FolderExportGeotagTask::Format::kml;
        kmlSettings.ignoreMinorErrors = ignoreMinorErrors;
        EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<FolderExportGeotagTask>(kmlSettings)).empty());
        const auto kml = tasktest::parseXMLElements(testsupport::readFile(dir / "geotags.kml"));
        ASSERT_TRUE(kml) << testsupport::readFile(dir / "geotags.kml");
        ASSERT_EQ(kml->front().name, "kml");
        EXPECT_EQ(tasktest::textsOf(*kml, "Placemark").size(), 3u);
        auto coordinates = tasktest::textsOf(*kml, "coordinates");
        // An entry is longitude, latitude and then the altitude if there is one. As text, "-"
        // sorts before "2", and the two photos at the same position give two equal entries.
        std::sort(coordinates.begin(), coordinates.end());
        EXPECT_EQ(coordinates, (Strings{"-2.25,48.5,35", "20,-10.5", "20,-10.5"})) << "with the altitude there is";
        EXPECT_EQ(tasktest::textsOf(*kml, "when"),
                  (Strings{"2026-03-01T09:00:00Z", "2026-03-01T10:00:00Z", "2026-03-01T10:00:00Z"}));
    }
}

TEST(FolderExportGeotagTask, RealToolWritesWellFormedDocumentsForNamesThatAreNoUTF8) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto folder = dir / "photos";
    // E9 is é in Latin-1, but with no continuation bytes after it, it is not valid UTF-8. The
    // other name writes é as C3 A9, which is valid and has to pass unchanged.
    const std::string latin1 = "caf\xE9.jpg";
    tasktest::writePhotos(folder, {latin1, "\xC3\xA9t\xC3\xA9.jpg"});
    testsupport::exiftool({"-q", "-overwrite_original", "-GPSLatitude=1", "-GPSLatitudeRef=N", "-GPSLongitude=2",
                           "-GPSLongitudeRef=E", (folder / latin1).string(),
                           (folder / "\xC3\xA9t\xC3\xA9.jpg").string()});
    for (const auto format : {FolderExportGeotagTask::Format::gpx, FolderExportGeotagTask::Format::kml}) {
        auto names = exportedNames(dir, folder, format);
        // std::string compares its bytes as unsigned, so "c" comes before C3.
        std::sort(names.begin(), names.end());
        // The byte that is no UTF-8 becomes the replacement character; the rest of the name is kept.
        EXPECT_EQ(names, (Strings{"caf\xEF\xBF\xBD.jpg", "\xC3\xA9t\xC3\xA9.jpg"}));
    }
}

// Values this small often get an exponent from default number formatting, such as 1e-05 for
// 0.00001. The expected texts therefore spell out the decimals, and a comparison as numbers would
// not notice the difference.
TEST(FolderExportGeotagTask, RealToolWritesPositionsNearZeroAsPlainDecimals) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto folder = dir / "photos";
    tasktest::writePhotos(folder, {"greenwich.jpg"});
    testsupport::exiftool({"-q", "-overwrite_original", "-GPSLatitude=0.00001", "-GPSLatitudeRef=N",
                           "-GPSLongitude=0.00005", "-GPSLongitudeRef=W", "-GPSAltitude=0.5", "-GPSAltitudeRef#=1",
                           (folder / "greenwich.jpg").string()});
    const auto editor = tasktest::folderToolEditor(folder);

    FolderExportGeotagTask::Settings gpxSettings(editor);
    gpxSettings.outputURL = dir / "geotags.gpx";
    EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<FolderExportGeotagTask>(gpxSettings)).empty());
    const auto gpx = tasktest::parseXMLElements(testsupport::readFile(dir / "geotags.gpx"));
    ASSERT_TRUE(gpx) << testsupport::readFile(dir / "geotags.gpx");
    const auto point =
        std::find_if(gpx->begin(), gpx->end(), [](const auto& element) { return element.name == "trkpt"; });
    // The point is dereferenced on the next line, so the test has to end here if there is none.
    ASSERT_NE(point, gpx->end());
    EXPECT_EQ(point->attributes, (std::map<std::string, std::string>{{"lat", "0.00001"}, {"lon", "-0.00005"}}));
    // The altitude reference of 1 means below sea level, so 0.5 comes out as -0.5.
    EXPECT_EQ(tasktest::textsOf(*gpx, "ele"), Strings{"-0.5"});

    FolderExportGeotagTask::Settings kmlSettings(editor);
    kmlSettings.outputURL = dir / "geotags.kml";
    kmlSettings.format = FolderExportGeotagTask::Format::kml;
    EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<FolderExportGeotagTask>(kmlSettings)).empty());
    const auto kml = tasktest::parseXMLElements(testsupport::readFile(dir / "geotags.kml"));
    ASSERT_TRUE(kml) << testsupport::readFile(dir / "geotags.kml");
    EXPECT_EQ(tasktest::textsOf(*kml, "coordinates"), Strings{"-0.00005,0.00001,-0.5"});
}

TEST(FolderExportGeotagTask, RealToolWritesAPointForEachFileInTheOrderOfTheTimeItIsPlacedAt) {
    storagetest::ScopedTimeZone zone("Europe/Paris");
    testsupport::TempDir dir;
    const auto folder = dir / "photos";
    // The GPS time where there is one, else the capture time: with its own offset, else in the local zone (UTC+1 in
    // March); a file with neither time comes last, and an invalid GPS time gives way to the capture time.
    const struct {
        const char* name;
        // Added after the position arguments in the loop below. An empty list leaves the photo
        // with its capture time of 10:00 and no offset.
        std::vector<std::string> arguments;
        // The expected time in UTC, or null for a file that is to have no time element.
        const char* time;
    } files[] = {
        {"a.jpg", {"-GPSDateStamp=2026:03:01", "-GPSTimeStamp=12:00:00"}, "2026-03-01T12:00:00Z"},
        {"b.jpg", {"-GPSDateStamp=2026:03:01", "-GPSTimeStamp=08:30:00"}, "2026-03-01T08:30:00Z"},
        {"c no GPS time.jpg", {}, "2026-03-01T09:00:00Z"},
        {"d no time.jpg", {"-DateTimeOriginal="}, nullptr},
        {"e offset.jpg", {"-OffsetTimeOriginal=+05:00"}, "2026-03-01T05:00:00Z"},
        {"f\tline\nbreak.jpg", {"-DateTimeOriginal=2026:03:01 11:00:00"}, "2026-03-01T10:00:00Z"},
        {"g unlocked.jpg",
         {"-GPSDateStamp=0000:00:00", "-GPSTimeStamp=09:00:00", "-DateTimeOriginal=2026:03:01 12:30:00"},
         "2026-03-01T11:30:00Z"},
    };
    for (const auto& file : files) {
        tasktest::writePhotos(folder, {file.name});
        std::vector<std::string> arguments{"-q",
                                           "-overwrite_original",
                                           "-GPSLatitude=1",
                                           "-GPSLatitudeRef=N",
                                           "-GPSLongitude=2",
                                           "-GPSLongitudeRef=E"};
        arguments.insert(arguments.end(), file.arguments.begin(), file.arguments.end());
        arguments.push_back((folder / file.name).string());
        testsupport::exiftool(arguments);
    }
    // In UTC the times are 05:00, 08:30, 09:00, 10:00, 11:30 and 12:00, then comes the file
    // without one. A capture time of 10:00 is 09:00 UTC in Paris, but 05:00 UTC with its own
    // offset of +05:00. The names begin with a to g in the order of the table, so neither an
    // export sorted by name nor one in the order of creation would pass.
    const Strings order{"e offset.jpg",   "b.jpg", "c no GPS time.jpg", "f\tline\nbreak.jpg",
                        "g unlocked.jpg", "a.jpg", "d no time.jpg"};
    for (const auto format : {FolderExportGeotagTask::Format::gpx, FolderExportGeotagTask::Format::kml}) {
        EXPECT_EQ(exportedNames(dir, folder, format), order);
        // Reads the document that the call above has just written, this time for the times and the
        // kind of points.
        const auto document = tasktest::parseXMLElements(testsupport::readFile(dir / "geotags.xml"));
        ASSERT_TRUE(document);
        Strings times;
        // Collects the expected times in the order of the document. A C string is compared with a
        // std::string here, so the content counts and not the address. The file without a time
        // adds nothing: seven points, six times.
        for (const auto& name : order)
            for (const auto& file : files)
                if (file.name == name && file.time)
                    times.push_back(file.time);
        EXPECT_EQ(tasktest::textsOf(*document, format == FolderExportGeotagTask::Format::gpx ? "time" : "when"), times);
        if (format == FolderExportGeotagTask::Format::gpx) {
            EXPECT_EQ(tasktest::textsOf(*document, "trkpt").size(), order.size()) << "a track, not waypoints";
            EXPECT_TRUE(tasktest::textsOf(*document, "wpt").empty());
        }
    }
}

// The raw value is matched exactly: "KML" names a format, while "kml" gives no value rather than a
// default.
TEST(FolderExportGeotagTask, FormatsByRawValue) {
    EXPECT_EQ(FolderExportGeotagTask::rawValue(FolderExportGeotagTask::Format::gpx), "GPX");
    EXPECT_EQ(FolderExportGeotagTask::formatFromRaw("KML"), FolderExportGeotagTask::Format::kml);
    EXPECT_EQ(FolderExportGeotagTask::formatFromRaw("kml"), std::nullopt);
}

// One task writes the positions and the other reads them back from the same folder, so the two
// have to agree on the tags they use.
TEST(FolderExportGeotagTask, RealToolExportsWhatATrackImportWrote) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    tasktest::writePhotos(dir / "photos", {"a&b.jpg", "c.jpg"});
    const auto editor = tasktest::folderToolEditor(dir / "photos");
    FolderImportGeotagTask::Settings geotag(editor);
    geotag.geotagFileURL = tasktest::writeTrack(dir, "track.gpx");
    // Ten minutes are taken from the capture time of 10:00 UTC, so the photos are placed at 09:50.
    // The track goes from latitude 46 at 09:00 to 52 at 10:00, a tenth of a degree a minute, which
    // gives 46 + 5 = 51.
    geotag.geoSyncString = "-00:10:00";
    ASSERT_TRUE(tasktest::errorTexts(*tasktest::performed<FolderImportGeotagTask>(geotag)).empty());

    FolderExportGeotagTask::Settings settings(editor);
    settings.outputURL = dir / "geotags.gpx";
    ASSERT_TRUE(tasktest::errorTexts(*tasktest::performed<FolderExportGeotagTask>(settings)).empty());
    const auto gpx = tasktest::parseXMLElements(testsupport::readFile(dir / "geotags.gpx"));
    ASSERT_TRUE(gpx) << testsupport::readFile(dir / "geotags.gpx");
    auto names = tasktest::textsOf(*gpx, "name");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Strings{"a&b.jpg", "c.jpg"}));
    // Compares the positions alone; that there are two points is held by the two elevations and
    // times below.
    for (const auto& element : *gpx) {
        if (element.name == "trkpt") {
            EXPECT_EQ(element.attributes, (std::map<std::string, std::string>{{"lat", "51"}, {"lon", "13"}}));
        }
    }
    EXPECT_EQ(tasktest::textsOf(*gpx, "ele"), (Strings{"111", "111"}));
    // The GPS time that the import wrote, not the capture time of 10:00.
    EXPECT_EQ(tasktest::textsOf(*gpx, "time"), (Strings{"2026-03-01T09:50:00Z", "2026-03-01T09:50:00Z"}));
}
