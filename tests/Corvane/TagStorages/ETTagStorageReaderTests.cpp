/*
 * Pins down how the reader turns the tool's JSON into tag storages. Some tests make real files and
 * read them through the tool; others build a reader that merely knows some paths and give written
 * JSON to parseStorages, for which the files need not exist. Either way the storages are asked for
 * values, streams, groups and image directories, which are compared with expected texts. A file
 * that cannot be read has no storage and is listed among the file errors, so several tests check
 * both collections.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETJSONValue.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedProcessLocale.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

using storagetest::source;

// The paths given here decide what parseStorages accepts: an object whose SourceFile is none of
// them is dropped, as KeepsEveryValueAsPrinted shows with "/elsewhere.jpg". A test therefore lists
// each file it wants a storage or an error for.
ETTagStorageReader readerFor(const std::vector<std::filesystem::path>& urls) {
    std::vector<TagStorageSource> sources;
    for (const auto& url : urls)
        sources.push_back(source(url));
    ETTagStorageReader::Settings settings(sources);
    settings.setupDefaultBannedValues();
    return ETTagStorageReader(settings);
}

class ETTagStorageReaderLocales : public testing::TestWithParam<const char*> {};

} // namespace

// The C locale writes a decimal point, the German and the Turkish one a comma, so a number that
// went through the locale could come back as "2,8" for 2.8. Both named locales must be installed,
// since the test asserts that the switch succeeded.
INSTANTIATE_TEST_SUITE_P(ProcessLocales, ETTagStorageReaderLocales, testing::Values("C", "de_DE.UTF-8", "tr_TR.UTF-8"));

TEST(ETTagStorageReader, ReadsFilesInOneJobAndFoldersWithoutTheTool) {
    testsupport::TempDir dir;
    const auto jpeg = storagetest::richJpeg(dir, "rich.jpg");
    const auto movie = dir.write("clip.mp4", testsupport::tinyMp4());
    testsupport::exiftool({"-q", "-overwrite_original", "-QuickTime:Title=Clip", movie.string()});
    std::filesystem::create_directories(dir / "folder");

    // One reader serves all three sources, so start and end are expected once for the whole job.
    // For progress a lower bound is enough, as the exact number of reports is not checked.
    int starts = 0, ends = 0, progresses = 0;
    ETTagStorageReader::Settings settings({source(jpeg), source(dir / "folder"), source(movie)});
    settings.setupDefaultBannedValues();
    settings.setupDefaultForStorageReading();
    settings.onStartHandler = [&](ETTagStorageReader&) { ++starts; };
    settings.onProgressHandler = [&](ETTagStorageReader&) { ++progresses; };
    settings.onEndHandler = [&](ETTagStorageReader&) { ++ends; };
    ETTagStorageReader reader(settings);
    const auto storages = reader.readStorages();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_GE(progresses, 2);
    ASSERT_EQ(storages.size(), 3u);

    const auto& rich = storages.at(jpeg);
    EXPECT_EQ(rich.originalValue(TagName("EXIF", "Artist")), "me");
    // 1.10 and 1e5 look like numbers; parsed as such they would come back as 1.1 and 100000.
    // Equality here and for the keywords shows that the printed text is kept.
    EXPECT_EQ(rich.originalValue(TagName("XMP", "Title")), "1.10");
    EXPECT_EQ(rich.originalValue(TagName("IPTC", "Keywords")), "1e5,b");
    EXPECT_EQ(rich.originalValue(TagName("EXIF", "GPSLatitude")), "48.85837");
    EXPECT_EQ(rich.originalValue(TagName("EXIF", "GPSLatitudeRef")), "N");
    EXPECT_EQ(rich.originalValue(TagName("File", "FileName")), "rich.jpg");
    EXPECT_EQ(rich.originalValue(TagName("File", "FileTypeExtension")), "jpg");
    // Without composite tags the tool prints the thumbnail's length only.
    EXPECT_FALSE(rich.originalValue(TagName("EXIF", "ThumbnailImage")));
    // A missing tag turns into "0", which fails the comparison instead of making std::stoi throw
    // on an empty text.
    EXPECT_GT(std::stoi(rich.originalValue(TagName("EXIF", "ThumbnailLength")).value_or("0")), 0);
    for (const char* stream : {"EXIF", "IPTC", "XMP", "File", "JFIF"})
        EXPECT_TRUE(rich.originalStreams().contains(TagStream(stream))) << stream;
    // The file's EXIF holds no maker notes, though the tool names IFD0 a maker's directory too.
    for (const char* stream : {"ExifTool", "Composite", "MakerNotes"})
        EXPECT_FALSE(rich.originalStreams().contains(TagStream(stream))) << stream;

    EXPECT_EQ(storages.at(movie).originalValue(TagName("QuickTime", "Title")), "Clip");
    // The folder has an entry like the files, so each source passed in can be looked up, but it
    // comes without values.
    EXPECT_TRUE(storages.at(dir / "folder").originalValues().empty());
    EXPECT_TRUE(reader.fileErrors().empty());
}

// A file holds maker notes where it holds a block of them, whether the tool decodes its tags (a Nikon's, a raw
// file's in its embedded JPEG, a DNG's) or none (an old Sony's); IFD0, which the tool also names a maker's directory,
// is none, and the blocks themselves are no values.
TEST(ETTagStorageReader, AFileHoldsMakerNotesWhereItHoldsABlockOfThem) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"carried/Nikon.jpg", true},         {"carried/Sony.jpg", true},      {"carried-more/Panasonic.rw2", true},
        {"carried/DNG.dng", true},           {"carried/ExifTool.tif", false}, {"carried/IPTC.jpg", false},
        {"carried/PhotoMechanic.jpg", false}};
    std::vector<std::filesystem::path> files;
    for (const auto& [name, holds] : cases)
        files.push_back(testsupport::sharedFixture(name));
    auto reader = readerFor(files);
    const auto storages = reader.readStorages();
    for (const auto& [name, holds] : cases) {
        SCOPED_TRACE(name);
        const auto& storage = storages.at(testsupport::sharedFixture(name));
        EXPECT_EQ(storage.originalStreams().contains(TagStream("MakerNotes")), holds);
        // The stream is recorded without its raw block: a key starting with MakerNote may still
        // occur, but not with a base64 value.
        for (const auto& [tag, value] : storage.originalValues())
            EXPECT_FALSE(tag.key.rawValue.starts_with("MakerNote") && value.starts_with("base64:")) << tag.rawValue();
    }
}

TEST(ETTagStorageReader, OneBadFileDoesNotDiscardTheOthers) {
    testsupport::TempDir dir;
    const auto good = storagetest::richJpeg(dir, "good.jpg");
    TagStorageReader::FileErrors errors;
    const auto storages =
        storagetest::read({source(dir / "missing.jpg"), source(good), source(dir / "gone.jpg")}, &errors);
    // A file with an error gets no storage, so the map holds good.jpg alone although it stood
    // between two missing files in the same read.
    ASSERT_EQ(storages.size(), 1u);
    EXPECT_EQ(storages.at(good).originalValue(TagName("EXIF", "Artist")), "me");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors.at(dir / "missing.jpg").find("File not found"), std::string::npos);
    EXPECT_NE(errors.at(dir / "gone.jpg").find("File not found"), std::string::npos);

    // The same errors object is passed again while it still holds two entries. One entry
    // afterwards shows that a read replaces what the last one left; adding to it would leave two,
    // since missing.jpg is already there.
    const auto none = storagetest::read({source(dir / "missing.jpg")}, &errors);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(errors.size(), 1u);
}

TEST(ETTagStorageReader, FilesWithDifferentPasswordsAreReadBySeparateCommands) {
    testsupport::TempDir dir;
    const auto a = storagetest::richJpeg(dir, "a.jpg");
    const auto b = storagetest::richJpeg(dir, "b.jpg");
    const auto c = storagetest::richJpeg(dir, "c.jpg");
    // Two passwords and a file without one must still end in a single map, with each file's values
    // under its own path.
    const auto storages = storagetest::read({source(a, "one"), source(b, "two"), source(c)});
    ASSERT_EQ(storages.size(), 3u);
    for (const auto& url : {a, b, c})
        EXPECT_EQ(storages.at(url).originalValue(TagName("EXIF", "Artist")), "me");
}

// Under every process locale: the JSON library writes the locale's decimal point into the numbers it reads.
TEST_P(ETTagStorageReaderLocales, KeepsEveryValueAsPrinted) {
    const ScopedProcessLocale locale(GetParam());
    ASSERT_TRUE(locale.ok()) << GetParam();
    testsupport::TempDir dir;
    const auto a = dir / "a.jpg";
    const auto empty = dir / "empty.jpg";
    // Three known paths, of which the JSON mentions two: b.jpg has no object and must yield
    // neither a storage nor an error.
    const auto reader = readerFor({a, dir / "b.jpg", empty});
    // "qSAyMDEwIE38bGxlcg==" is Latin 1 "\xA9 2010 M\xFCller"; "AAEC" the binary bytes 0 1 2; "SGk=" is "Hi".
    const std::string json = R"([{"SourceFile": ")" + a.string() + R"(",
        "MakerNotes:Canon": {"ColorTone": 3, "FNumber": 2.8, "MaxAperture": 2.828, "AFPointsInFocus": "8192 0 0",
                             "CameraISO": "n/a"},
        "EXIF:IFD0": {"Artist": "first", "Orientation": 1.7, "Rating": -1,
                      "Copyright": "base64:qSAyMDEwIE38bGxlcg==", "ImageDescription": "base64:AAEC",
                      "Make": "base64:SGk=", "Model": "base64:***"},
        "EXIF:ExifIFD": {"Artist": "second", "UserComment": "use -b option to extract", "ExposureTime": 3.6e-10},
        "QuickTime:Track12": {"Title": "skipped"},
        "QuickTime:QuickTime": {"Title": 1.10, "CreateDate": "2021:05:03 10:00:00", "Duration": 4.967},
        "Composite": {"GPSPosition": "1 2"},
        "XMP:XMP-dc": {"Subject": ["x", 2, false], "Title": {"a": 1}},
        "XMP:XMP-photoshop": {"DateCreated": "2021:05:03", "Urgency": true},
        "XMP:XMP-iptcCore": {"CountryCode": "COD"},
        "IPTC": {"Keywords": 1e5, "TimeCreated": "02:11:11+01:00", "Unknown-Tag": "x"},
        "XMP:XMP-xmp": {"Rating": null, "CreateDate": "2021:05:03 11:11:11.311+01:00"}
      }, {"Artist": "no source"}, {"SourceFile": "/elsewhere.jpg", "EXIF:IFD0": {"Artist": "x"}},
      {"SourceFile": ")" + empty.string() +
                             R"(", "ExifTool": {"ExifToolVersion": 12.57, "Error": "File is empty"},
       "File:System": {"FileSize": 0}}]
      [])";
    // The text holds two JSON arrays in a row and the parser must take both. Of the four objects
    // in the first, one becomes a storage: the object without a SourceFile and the one for an
    // unknown path are dropped, and empty.jpg, which carries an Error, goes to fileErrors.
    const auto parsed = reader.parseStorages(json);
    ASSERT_EQ(parsed.storages.size(), 1u);
    const auto& storage = parsed.storages.front();
    const std::vector<std::pair<std::string, std::optional<std::string>>> expected{
        {"Canon:ColorTone", "3"},
        {"Canon:FNumber", "2.8"},
        {"Canon:MaxAperture", "2.828"},
        {"Canon:AFPointsInFocus", "8192 0 0"},
        {"Canon:CameraISO", "n/a"},
        {"EXIF:Artist", "first"},
        {"EXIF:Orientation", "1.7"},
        {"EXIF:Rating", "-1"},
        {"EXIF:Copyright", "\u00A9 2010 M\u00FCller"},
        {"EXIF:ImageDescription", "base64:AAEC"},
        {"EXIF:Make", "base64:SGk="},
        {"EXIF:Model", "base64:***"},
        {"EXIF:UserComment", std::nullopt},
        {"EXIF:ExposureTime", "3.6e-10"},
        {"QuickTime:Title", "1.10"},
        {"QuickTime:CreateDate", "2021:05:03 10:00:00"},
        {"QuickTime:Duration", "4.967"},
        {"Composite:GPSPosition", std::nullopt},
        {"XMP:Subject", "x,2,false"},
        {"XMP:Title", R"({"a":1})"},
        {"XMP:DateCreated", "2021:05:03"},
        {"XMP:CountryCode", "COD"},
        {"XMP:Rating", "null"},
        {"XMP:CreateDate", "2021:05:03 11:11:11.311+01:00"},
        {"IPTC:Keywords", "1e5"},
        {"IPTC:TimeCreated", "02:11:11+01:00"},
        {"IPTC:Unknown-Tag", std::nullopt},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(storage.originalValue(*TagNameFromRaw(name)), value) << name;
    EXPECT_TRUE(storage.originalStreams().contains(TagStream("MakerNotes")));
    EXPECT_TRUE(storage.originalStreams().contains(TagStream("EXIF")));
    EXPECT_FALSE(storage.originalStreams().contains(TagStream("Composite")));
    ASSERT_EQ(parsed.fileErrors.size(), 1u);
    // The message from the JSON is brought into the form the tool uses on its error output:
    // "Error: ", the text, " - ", the path and a line end.
    EXPECT_EQ(parsed.fileErrors.at(empty), "Error: File is empty - " + empty.string() + "\n");
}

TEST(ETTagStorageReader, ReadsOutputThatIsNotUTF8) {
    testsupport::TempDir dir;
    const auto a = dir / "a.jpg";
    const auto reader = readerFor({a});
    // Each hex escape is followed by an escaped quote and so ends there; a hex digit right after
    // it would be read as part of the escape.
    const std::string json = "[{\"SourceFile\": \"" + a.string() +
                             "\", \"XMP:XMP-ab\x90\": {\"Thing\": 1}, \"XMP:XMP-dc\": {\"Title\": \"T\xE9\"}}]";
    const auto parsed = reader.parseStorages(json);
    ASSERT_EQ(parsed.storages.size(), 1u);
    // The lone byte 0xE9 is not valid UTF-8 and becomes one U+FFFD; the rest of the text, and the
    // file's storage, survive.
    EXPECT_EQ(parsed.storages.front().originalValue(TagName("XMP", "Title")), "T\uFFFD");
    EXPECT_TRUE(parsed.storages.front().originalStreams().contains(TagStream("XMP")));
}

TEST(ETTagStorageReader, OutputOfAnotherShapeIsAnError) {
    testsupport::TempDir dir;
    const auto reader = readerFor({dir / "a.jpg"});
    EXPECT_TRUE(reader.parseStorages("[]").storages.empty());
    // Broken JSON, nesting that is too deep and valid JSON of the wrong shape raise three
    // different exceptions. The 200 brackets are balanced, so their depth alone is what is
    // refused.
    EXPECT_THROW(reader.parseStorages(""), nlohmann::json::parse_error);
    EXPECT_THROW(reader.parseStorages("[{]"), nlohmann::json::parse_error);
    EXPECT_THROW(reader.parseStorages("[] x"), nlohmann::json::parse_error);
    EXPECT_THROW(reader.parseStorages(std::string(200, '[') + std::string(200, ']')), ETJSONValue::TooDeep);
    // Each of these parses, but none is an array of objects, which is the shape expected of the
    // tool.
    for (const char* shape : {"{}", "[1]", "\"text\"", "[[]]"})
        EXPECT_THROW(reader.parseStorages(shape), ETTagStorageReader::ReadError) << shape;
}

TEST(ETTagStorageReader, KeepsEveryElementOfAnUnsafeList) {
    testsupport::TempDir dir;
    const auto file = dir.write("artwork.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:ArtworkCircaDateCreated=1890",
                           "-XMP:ArtworkCircaDateCreated=2021:05:03 10:00:00+02:00", "-XMP:ArtworkTitle=Boats",
                           "-XMP:ArtworkTitle=Quay", file.string()});
    const auto storages = storagetest::read({source(file)});
    const auto& storage = storages.at(file);
    // An argument given again for a list tag adds an element. The elements come back in order,
    // joined by a comma without a blank, and the bare year stays beside the full date.
    EXPECT_EQ(storage.originalValue(TagName("XMP", "ArtworkCircaDateCreated")), "1890,2021:05:03 10:00:00+02:00");
    EXPECT_EQ(storage.originalValue(TagName("XMP", "ArtworkTitle")), "Boats,Quay");
}

TEST(ETTagStorageReader, KnowsTheGroupAndTheImageOfEveryValue) {
    testsupport::TempDir dir;
    const auto a = dir / "a.jpg";
    const auto reader = readerFor({a});
    // As the tool prints "-g0:1:3": an embedded image's groups (here printed first, as a raw file's JpgFromRaw is)
    // end in its document, the main image's in "Main".
    const auto parsed = reader.parseStorages(R"([{"SourceFile": ")" + a.string() + R"(",
        "EXIF:IFD0:Doc1": {"Make": "Inner", "XResolution": 300},
        "EXIF:ExifIFD:Doc1": {"DigitalZoomRatio": 2, "ExposureTime": 0.5},
        "JFIF:Doc1": {"JFIFVersion": "1 1"},
        "EXIF:IFD0:Main": {"Make": "Outer"},
        "EXIF:ExifIFD:Main": {"ExposureTime": 0.5},
        "EXIF:IFD1:Main": {"XResolution": 72, "Compression": 6},
        "XMP:XMP-aux:Main": {"OwnerName": "Ann"},
        "XMP:XMP-exifEX:Main": {"OwnerName": "Ann", "SerialNumber": "1"}}])");
    ASSERT_EQ(parsed.storages.size(), 1u);
    const auto& storage = parsed.storages.front();
    // otherImage is empty for a value of the main image and otherwise names the directory it came
    // from; groups lists the main image's groups that hold the value.
    struct Case {
        TagName name;
        std::string value;
        std::optional<std::string> otherImage;
        std::vector<std::string> groups;
    };
    // Make is printed for Doc1 first, yet the main image's "Outer" wins. XResolution is in no main
    // IFD0: the 300 of Doc1, printed first, is kept over IFD1's 72, and its groups stay empty
    // although IFD1 has the tag. OwnerName lists both namespaces that hold it.
    const Case cases[] = {
        {TagName("EXIF", "Make"), "Outer", std::nullopt, {"IFD0"}},
        {TagName("EXIF", "ExposureTime"), "0.5", std::nullopt, {"ExifIFD"}},
        {TagName("EXIF", "XResolution"), "300", "Doc1:IFD0", {}},
        {TagName("EXIF", "DigitalZoomRatio"), "2", "Doc1:ExifIFD", {}},
        {TagName("JFIF", "JFIFVersion"), "1 1", "Doc1:JFIF", {}},
        {TagName("EXIF", "Compression"), "6", "IFD1", {"IFD1"}},
        {TagName("XMP", "OwnerName"), "Ann", std::nullopt, {"XMP-aux", "XMP-exifEX"}},
        {TagName("XMP", "SerialNumber"), "1", std::nullopt, {"XMP-exifEX"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.rawValue());
        EXPECT_EQ(storage.originalValue(c.name), c.value);
        EXPECT_EQ(storage.imageDirectory(c.name), c.otherImage);
        EXPECT_EQ(storage.originalGroups(c.name), c.groups);
    }
}

TEST(ETTagStorageReader, AnEmbeddedImagesEXIFIsNotTheFilesOwn) {
    testsupport::TempDir dir;
    const auto file = storagetest::cameraTiff(dir, "camera.tif");
    const auto storages = storagetest::read({source(file)});
    const auto& storage = storages.at(file);
    EXPECT_EQ(storage.originalValue(TagName("EXIF", "Make")), "Outer");
    EXPECT_EQ(storage.originalValue(TagName("EXIF", "CompressedBitsPerPixel")), "5");
    // No directory means that the value is the main image's own; DigitalZoomRatio, found in the
    // embedded image, carries the Doc1 prefix instead.
    EXPECT_EQ(storage.imageDirectory(TagName("EXIF", "CompressedBitsPerPixel")), std::nullopt);
    EXPECT_EQ(storage.imageDirectory(TagName("EXIF", "DigitalZoomRatio")), "Doc1:ExifIFD");
}
