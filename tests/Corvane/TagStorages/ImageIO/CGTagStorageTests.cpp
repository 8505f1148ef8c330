/*
 * Compares two engines on the same JPEG files: the image engine, which reads and writes through
 * ImageIO-style property dictionaries, and exiftool, which serves as the reference. A typical test
 * makes a file in a temporary folder, loads it into a TagStorage, sets values by tag name, saves
 * with CGTagStorageWriter and asks exiftool what the file now holds. Tag names pass through cgName
 * to a dictionary and key, and property tables decide which of those can be read or written. Other
 * tests damage files or values on purpose to show that a failure stays with its own entry or file.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Corvane/Kit/Sources/TagEditor/CGTagEditor.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageReader.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageWriter.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageDestination.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImagePropertyKey.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"

#include "ImagePropertiesFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/ScopedProcessLocale.hpp"
#include "Support/TempDir.hpp"

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

using testsupport::exiftoolValue;
using testsupport::imageStorage;
using testsupport::toolStorage;

TagStorageSource sourceOf(const std::filesystem::path& path) {
    return TagStorageSource(path, nullptr, std::nullopt);
}

// A name counts only if it maps to an image property and that property is listed as readable. The
// mapping may give nothing, so it is tested before it is dereferenced.
bool engineReads(const TagName& name) {
    const auto imageName = cgName(name);
    return imageName && isReadableImageProperty(imageName->stream.rawValue, imageName->key.rawValue);
}

class CGTagStorageTests : public ::testing::Test {
protected:
    // Dates in the tags carry no zone, so a fixed one makes their conversion repeatable; the save
    // test below reads a file time back as a local hour. The tzset call makes the C library take
    // up the changed variable.
    void SetUp() override {
        setenv("TZ", "Europe/Paris", 1);
        tzset();
    }
    // The variable is removed, not set back to an earlier value, so code that runs afterwards in
    // this process sees the system's default zone.
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(CGTagStorageTests, bothEnginesReadTheSameValuesOfEveryTagTheImageEngineCarries) {
    testsupport::TempDir folder;
    const auto path = testsupport::taggedJpeg(folder);
    const auto tool = toolStorage(path);
    const auto image = imageStorage(path);

    // The loop starts from the tool's values, so it cannot notice a value that the image engine
    // alone reports. The counter matters because names the engine does not read are skipped:
    // without the floor of 30 the test would pass even if the name table matched nothing.
    size_t compared = 0;
    for (const auto& [name, value] : tool.originalValues()) {
        if (name.stream.rawValue == "File" || !engineReads(name))
            continue;
        testsupport::expectSameValue(image.originalValue(name), value, name);
        ++compared;
    }
    testsupport::expectToolReadsTheSame(image, tool);
    EXPECT_GE(compared, 30u);
    EXPECT_EQ(image.originalValue(TagName("EXIF", "Make")), "Canon");
    EXPECT_EQ(image.originalValue(TagName("IPTC", "Keywords")), "one,two");
    EXPECT_EQ(image.originalValue(TagName("EXIF", "ImageNumber")), "4711");
    EXPECT_EQ(image.originalValue(TagName("EXIF", "CFAPattern")), "2 2 0 1 1 2");
    EXPECT_EQ(image.originalValue(TagName("EXIF", "LensSerialNumber")), "77");
    EXPECT_TRUE(image.originalStreams().count(TagStream("EXIF")));
    EXPECT_TRUE(image.originalStreams().count(TagStream("IPTC")));
    EXPECT_EQ(image.originalValue(TagName("File", "FileName")), "tagged.jpg");
}

// The engine reads and writes numbers, in the tags' text forms too ("48,51.396N"), alike under a locale with a
// decimal comma.
TEST_F(CGTagStorageTests, numbersAreReadAndWrittenAlikeUnderADecimalCommaLocale) {
    testsupport::TempDir folder;
    const auto path = testsupport::taggedJpeg(folder);
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:LocationCreatedGPSLatitude=48.8566", path.string()});
    // The reference is read before the locale changes, while the image storage is read after it.
    // The locale object lives to the end of the test, so the save and the final checks run under
    // the decimal comma too.
    const auto tool = toolStorage(path);
    const ScopedProcessLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.ok());
    auto image = imageStorage(path);
    for (const auto& [name, value] : tool.originalValues())
        if (name.stream.rawValue != "File" && engineReads(name))
            testsupport::expectSameValue(image.originalValue(name), value, name);
    // 48.8566 degrees is stored as 48 degrees and 0.8566 x 60 = 51.396 minutes. A parser that
    // followed the locale would stop at the point and lose the fraction.
    EXPECT_EQ(image.originalValue(TagName("XMP", "LocationCreatedGPSLatitude")), "48.8566");

    // The negative latitude also exercises the hemisphere letter: -33.25 becomes 33 degrees, 0.25
    // x 60 = 15 minutes, south. The other two edits go to EXIF, where numbers are not kept as
    // text.
    const std::pair<std::string, std::string> edits[] = {
        {"XMP:LocationCreatedGPSLatitude", "-33.25"},
        {"EXIF:GPSLatitude", "12.5"},
        {"EXIF:ExposureCompensation", "-0.3"},
    };
    for (const auto& [name, value] : edits)
        EXPECT_TRUE(image.setValue(value, *TagNameFromRaw(name))) << name;
    CGTagStorageWriter writer(CGTagStorageWriter::Settings({image}));
    writer.write();
    EXPECT_TRUE(writer.fileErrors().empty());
    for (const auto& [name, value] : edits)
        EXPECT_EQ(exiftoolValue(path, name), value) << name;
}

// The tool cannot create maker notes: the engine writes them into files the tool made for the camera's make.
TEST_F(CGTagStorageTests, bothEnginesReadTheSameMakerNoteValues) {
    testsupport::TempDir folder;
    const auto plain = folder.write("plain.jpg", testsupport::tinyJpeg());
    // Each camera gets one dictionary that mixes strings, integers and fractions, so each kind of
    // native value passes through the maker note writer. The value -1.0 / 3 has no finite decimal
    // form, so both engines have to arrive at the same rounding.
    const std::vector<std::pair<std::string, ImagePropertyChanges>> cameras = {
        {"Canon",
         {{"{MakerCanon}",
           {{"OwnerName:string", "Ann Lee"},
            {"CameraSerialNumber", int64_t{1234567}},
            {"FlashExposureComp", -1.0 / 3},
            {"ContinuousDrive", int64_t{1}},
            {"ImageSerialNumber", int64_t{1001234}},
            {"LensModel", "EF24-70mm f/2.8L"}}}}},
        {"NIKON CORPORATION",
         {{"{MakerNikon}",
           {{"ColorMode", "COLOR"},
            {"Quality", "FINE"},
            {"FocusMode", "AF-S"},
            {"CameraSerialNumber", "2001234"},
            {"ShutterCount", int64_t{4242}},
            {"FlashExposureComp", -0.5},
            {"ShootingMode", int64_t{1}},
            {"LensInfo", "24 70 2.8 2.8"}}}}},
    };
    for (const auto& [make, changes] : cameras) {
        // Five characters keep the file names short and free of blanks: "NIKON CORPORATION" gives
        // NIKON.jpg and "Canon" gives Canon.jpg.
        const auto path = folder / (make.substr(0, 5) + ".jpg");
        testsupport::exiftool({"-q", "-o", path.string(), "-EXIF:Make=" + make, plain.string()});
        const auto source = ImageSource::create(path);
        ASSERT_TRUE(source);
        auto destination = ImageDestination::create(source->type());
        ASSERT_TRUE(destination);
        // The destination returns the finished file as bytes and the test stores them itself. The
        // source was opened from the same path, so the file is replaced only once finalize has
        // produced the whole result.
        destination->addImage(*source, changes);
        const auto bytes = destination->finalize();
        ASSERT_TRUE(bytes);
        folder.write(path.filename().string(), *bytes);

        const auto tool = toolStorage(path);
        const auto image = imageStorage(path);
        const auto names = testsupport::expectToolReadsTheSame(image, tool);
        const auto compared =
            std::count_if(names.begin(), names.end(), [](const TagName& name) { return isInMakerStream(name); });
        // At least as many maker note names must have been compared as were written, 6 for Canon
        // and 8 for Nikon. Otherwise values that neither engine reports would go unnoticed.
        EXPECT_GE(static_cast<size_t>(compared), changes.begin()->second.size()) << make;
        EXPECT_TRUE(image.originalStreams().count(TagStream::streamMakerNotes())) << make;
    }
}

// What describes the image data is published readable only; the image editor refuses it and a save leaves it.
TEST_F(CGTagStorageTests, aReadOnlyPropertyIsRefusedByTheEditorAndKeptByTheWriter) {
    testsupport::TempDir folder;
    const auto path = testsupport::taggedJpeg(folder);
    const TagName compression("EXIF", "Compression"), make("EXIF", "Make");
    EXPECT_TRUE(isReadableImageProperty("{TIFF}", "Compression"));
    EXPECT_FALSE(isWritableImageProperty("{TIFF}", "Compression"));
    EXPECT_TRUE(isWritableImageProperty("{TIFF}", "Make"));

    platform::ManualMainQueue mainQueue;
    const auto editor = CGTagEditor::make(imageStorage(path));
    EXPECT_EQ(editor->currentValue(compression), "6");
    EXPECT_FALSE(editor->canEditValue(compression));
    // A refused edit is dropped without an error, so the editor must still count as unedited at
    // this point, before the permitted edit of Make.
    editor->setValue("1", compression);
    EXPECT_FALSE(editor->isEdited());
    EXPECT_TRUE(editor->canEditValue(make));
    editor->setValue("Leica", make);
    // The queue runs nothing by itself here, so work posted to it has to be drained before the
    // storage is taken from the editor.
    mainQueue.drain();

    auto storage = editor->storage();
    // This bypasses the check the editor makes and puts the read-only change straight into the
    // storage. The writer must therefore leave it out on its own, and still save Make from the
    // same storage.
    storage.unsafeSetValue("1", compression);
    CGTagStorageWriter writer(CGTagStorageWriter::Settings({storage}));
    writer.write();
    EXPECT_EQ(exiftoolValue(path, "EXIF:Make"), "Leica");
    EXPECT_EQ(exiftoolValue(path, "EXIF:Compression"), "6");
}

// Canon names shared by the raw records and the maker notes resolve to {CIFF}, which exiv2 keeps in the maker notes.
TEST_F(CGTagStorageTests, canonValuesNamedForRawRecordsAreSavedIntoTheMakerNotes) {
    testsupport::TempDir folder;
    const auto path = folder.write("canon.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Make=Canon", path.string()});
    {
        // Old values are seeded first, so the save further down has to replace existing entries
        // and not merely add new ones. Three of them are seeded under {MakerCanon} and two under
        // {CIFF}, although all five names resolve to {CIFF} when edited.
        const auto source = ImageSource::create(path);
        auto destination = ImageDestination::create(source->type());
        destination->addImage(
            *source, {{"{MakerCanon}",
                       {{"OwnerName:string", "Old Owner"}, {"LensModel", "Old Lens"}, {"FlashExposureComp", 1.0}}},
                      {"{CIFF}", {{"MeteringMode", int64_t{1}}, {"MeasuredEV", 7.0}}}});
        folder.write("canon.jpg", *destination->finalize());
    }
    const std::pair<std::string, std::string> values[] = {
        {"Canon:OwnerName", "Ann Lee"}, {"Canon:LensModel", "EF50mm f/1.8"}, {"Canon:FlashExposureComp", "-0.5"},
        {"Canon:MeteringMode", "3"},    {"Canon:MeasuredEV", "9.25"},
    };
    auto storage = imageStorage(path);
    for (const auto& [name, value] : values) {
        const auto tagName = *TagNameFromRaw(name);
        EXPECT_EQ(cgName(tagName)->stream.rawValue, "{CIFF}") << name;
        EXPECT_TRUE(CGTagEditor::canWriteProperty(tagName)) << name;
        EXPECT_TRUE(storage.setValue(value, tagName)) << name;
    }
    CGTagStorageWriter writer(CGTagStorageWriter::Settings({storage}));
    writer.write();

    for (const auto& [name, value] : values)
        EXPECT_EQ(exiftoolValue(path, name), value) << name;
    // Rereading with both engines shows that they still agree after the save, beyond the five
    // values just checked. The size check keeps that comparison from passing on fewer names than
    // were edited.
    const auto names = testsupport::expectToolReadsTheSame(imageStorage(path), toolStorage(path));
    EXPECT_GE(names.size(), std::size(values));
}

// Maker-note values inside blocks that describe more than the value (the Canon aspect and crop, the Nikon lens
// data) are read like the tool but not written.
TEST_F(CGTagStorageTests, valuesOfMakerNoteBlocksAreReadOnly) {
    // exivKey names a whole block, bytes lists its elements as the text Exiv2 parses, and tag is
    // the single value that both engines must pick out of it.
    struct Case {
        std::string make, exivKey, bytes, tag, value;
        Exiv2::TypeId type;
    };
    const Case cases[] = {
        {"Canon", "Exif.Canon.AspectInfo", "1 3000 2000 0 0", "Canon:AspectRatio", "1", Exiv2::unsignedLong},
        {"NIKON CORPORATION", "Exif.Nikon3.LensData", "48 49 48 49 0 0 0 0 0 160 0 0 0 0 0 0 0 0 0",
         "Nikon:FocusDistance", "100", Exiv2::undefined},
    };
    testsupport::TempDir folder;
    for (const auto& c : cases) {
        const auto path = folder.write(c.make.substr(0, 5) + ".jpg", testsupport::tinyJpeg());
        testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Make=" + c.make, path.string()});
        {
            // The block is added with Exiv2 directly, since the value inside it cannot be written
            // through the editor. The metadata has to be read first: writeMetadata stores what the
            // object holds, so the Make set just before would otherwise be lost.
            auto file = Exiv2::ImageFactory::open(path.string());
            file->readMetadata();
            auto block = Exiv2::Value::create(c.type);
            block->read(c.bytes);
            file->exifData().add(Exiv2::ExifKey(c.exivKey), block.get());
            file->writeMetadata();
        }
        const auto tag = *TagNameFromRaw(c.tag);
        EXPECT_EQ(imageStorage(path).originalValue(tag), c.value) << c.tag;
        EXPECT_EQ(toolStorage(path).originalValue(tag), c.value) << c.tag;
        EXPECT_FALSE(CGTagEditor::canWriteProperty(tag)) << c.tag;
    }
}

TEST_F(CGTagStorageTests, readsFoldersAsEmptyStoragesAndReportsFilesItCannotRead) {
    testsupport::TempDir folder;
    const auto good = testsupport::taggedJpeg(folder);
    const auto bad = folder.write("broken.jpg", "no image");
    std::filesystem::create_directory(folder / "album");
    // The unreadable file comes first, so the later sources show that one failure does not end the
    // run.
    CGTagStorageReader::Settings settings({sourceOf(bad), sourceOf(folder / "album"), sourceOf(good)});
    std::vector<std::string> calls;
    settings.onStartHandler = [&](CGTagStorageReader&) { calls.push_back("start"); };
    settings.onProgressHandler = [&](CGTagStorageReader& reader) {
        // Turns the fraction back into a count of the three sources. Adding 0.5 before the cast
        // rounds to the nearest number, so a result just under 2 still gives 2 and not 1.
        calls.push_back("progress " + std::to_string(static_cast<int>(reader.progress() * 3 + 0.5)));
    };
    settings.onEndHandler = [&](CGTagStorageReader&) { calls.push_back("end"); };
    CGTagStorageReader reader(settings);
    const auto storages = reader.readStorages();

    // The unreadable file has an error and no storage, while the folder has an empty storage and
    // no error.
    ASSERT_EQ(storages.size(), 2u);
    EXPECT_TRUE(storages.at(folder / "album").originalValues().empty());
    EXPECT_EQ(storages.at(good).originalValue(TagName("EXIF", "Model")), "EOS 5D");
    EXPECT_EQ(reader.fileErrors(), (TagStorageReader::FileErrors{{bad, "Source is invalid"}}));
    // Progress is reported at zero, after each source including the failed one, and once more at
    // the end, which is why "progress 3" appears twice.
    const std::vector<std::string> expected = {"start",      "progress 0", "progress 1", "progress 2",
                                               "progress 3", "progress 3", "end"};
    EXPECT_EQ(calls, expected);
}

TEST_F(CGTagStorageTests, anEntryWithNoElementLosesOnlyItself) {
    testsupport::TempDir folder;
    const auto good = testsupport::taggedJpeg(folder);
    struct Case {
        std::string tag;
        std::string entry; // tag, type and a count of one, big-endian
    };
    // The explicit length of 8 is needed because the literals contain zero bytes; without it the
    // string would end after the first two bytes.
    const Case cases[] = {
        {"ShutterSpeedValue", std::string("\x92\x01\x00\x0a\x00\x00\x00\x01", 8)},
        {"ApertureValue", std::string("\x92\x02\x00\x05\x00\x00\x00\x01", 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const auto bad = folder.write(c.tag + ".jpg", testsupport::tinyJpeg());
        // The byte order is forced to big-endian so that the entries are laid out as the search
        // patterns expect.
        testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Artist=kept", "-ExifByteOrder=MM",
                               "-ShutterSpeedValue=0.01", "-ApertureValue=2.8", bad.string()});
        auto bytes = testsupport::readFile(bad);
        const auto at = bytes.find(c.entry);
        ASSERT_NE(at, std::string::npos);
        // An entry starts with two bytes of tag, two of type and four of count, so offset 7 is the
        // lowest byte of the count. Clearing it turns a count of 1 into 0 and leaves the file's
        // length and offsets as they were.
        bytes[at + 7] = '\0';
        folder.write(c.tag + ".jpg", bytes);

        CGTagStorageReader reader(CGTagStorageReader::Settings({sourceOf(bad), sourceOf(good)}));
        const auto storages = reader.readStorages();
        ASSERT_EQ(storages.size(), 2u);
        // The damaged entry is no error of the file: its tag is simply absent, while Artist from
        // the same file and the whole next file are still read.
        EXPECT_TRUE(reader.fileErrors().empty());
        EXPECT_EQ(storages.at(bad).originalValue(TagName("EXIF", "Artist")), "kept");
        EXPECT_FALSE(storages.at(bad).originalValue(TagName("EXIF", c.tag)));
        EXPECT_EQ(storages.at(good).originalValue(TagName("EXIF", "Model")), "EOS 5D");
    }
}

TEST_F(CGTagStorageTests, aSaveIsReadBackByTheToolWithTheImageDataModeAndAttributesKept) {
    testsupport::TempDir folder;
    const auto path = testsupport::taggedJpeg(folder);
    const auto before = testsupport::readFile(path);
    // The mode and the attribute are set before the save because replacing a file with a new one
    // would lose both unless the writer carries them over.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    // Some file systems refuse user attributes, so the result is remembered and the check at the
    // end runs only where the attribute was really set.
    const bool hasAttributes = lsetxattr(path.c_str(), "user.note", "kept", 4, 0) == 0;

    auto storage = imageStorage(path);
    const std::pair<std::string, std::string> edits[] = {
        {"EXIF:Make", "Nikon"},
        {"EXIF:Artist", ""},
        {"EXIF:FNumber", ""},
        {"EXIF:GPSLatitude", "12.5"},
        {"EXIF:GPSLatitudeRef", "S"},
        {"EXIF:ISO", "800"},
        {"EXIF:LensInfo", "18 55 3.5 5.6"},
        {"EXIF:ImageNumber", "12"},
        {"EXIF:CFAPattern", "2 2 1 0 2 1"},
        {"IPTC:Keywords", "red,green"},
        {"IPTC:City", ""},
        {"EXIF:DateTimeOriginal", "2022:12:24 18:00:00"},
    };
    for (const auto& [name, value] : edits)
        EXPECT_TRUE(storage.setValue(value, *TagNameFromRaw(name))) << name;
    // This value belongs to the file system, not to the image. It has to be applied after the
    // content is written, because writing sets the modification time to the present.
    EXPECT_TRUE(storage.setValue("2020:01:02 03:04:05", TagName("File", "FileModifyDate")));

    CGTagStorageWriter writer(CGTagStorageWriter::Settings({storage}));
    writer.write();
    EXPECT_TRUE(writer.fileErrors().empty());
    EXPECT_DOUBLE_EQ(writer.progress(), 1.0);

    // Model and ObjectName were not edited and must survive the save, while Artist, FNumber and
    // City were cleared and must be gone.
    const std::pair<std::string, std::string> expected[] = {
        {"EXIF:Make", "Nikon"},
        {"EXIF:Model", "EOS 5D"},
        {"EXIF:Artist", "(absent)"},
        {"EXIF:FNumber", "(absent)"},
        {"EXIF:GPSLatitude", "12.5"},
        {"EXIF:GPSLatitudeRef", "S"},
        {"EXIF:ISO", "800"},
        {"EXIF:LensInfo", "18 55 3.5 5.6"},
        {"EXIF:ImageNumber", "12"},
        {"EXIF:CFAPattern", "2 2 1 0 2 1"},
        {"EXIF:DateTimeOriginal", "2022:12:24 18:00:00"},
        {"IPTC:Keywords", "red,green"},
        {"IPTC:City", "(absent)"},
        {"IPTC:ObjectName", "Tower"},
    };
    for (const auto& [tag, value] : expected)
        EXPECT_EQ(exiftoolValue(path, tag), value) << tag;
    const auto after = testsupport::readFile(path);
    // Equal scan data shows that the picture was not encoded again. The inequality after it rules
    // out a save that did nothing.
    EXPECT_EQ(testsupport::jpegScanData(after), testsupport::jpegScanData(before));
    EXPECT_NE(after, before);

    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    std::tm modified{};
    const time_t seconds = status.st_mtime;
    localtime_r(&seconds, &modified);
    // tm_year counts from 1900, so 120 stands for 2020. The hour is local to the zone chosen in
    // SetUp and matches the 03 of the value that was set.
    EXPECT_EQ(modified.tm_year, 120);
    EXPECT_EQ(modified.tm_hour, 3);
    if (hasAttributes) {
        // The attribute was stored as four bytes without a terminator; the zeroed buffer of eight
        // supplies one for the string comparison.
        char value[8] = {};
        EXPECT_EQ(lgetxattr(path.c_str(), "user.note", value, sizeof value), 4);
        EXPECT_STREQ(value, "kept");
    }
}

TEST_F(CGTagStorageTests, listElementsKeepTheirCommasEscapesAndBlanksThroughTheImageEngine) {
    testsupport::TempDir folder;
    const auto path = folder.write("lists.jpg", testsupport::tinyJpeg());
    // The elements cover a comma, a backslash and a trailing blank. "Tower" and "Tower " differ
    // only in that blank, so trimming would turn them into duplicates.
    const std::vector<std::string> elements{"Smith, John", "Tower", R"(back\slash)", "Tower "};
    // JSON hands exiftool the lists element by element, so no separator or escape is involved in
    // making the file.
    const auto json = folder.write(
        "lists.json",
        nlohmann::json::array({{{"SourceFile", path.string()}, {"XMP:Creator", elements}, {"IPTC:Keywords", elements}}})
            .dump());
    testsupport::exiftool({"-q", "-overwrite_original", "-json=" + json.string(), path.string()});
    // Commas part the elements. A comma inside an element becomes \, and a backslash is doubled,
    // while a blank is escaped at the end of an element but not within one, as "Smith\, John"
    // shows.
    const std::string text = R"(Smith\, John,Tower,back\\slash,Tower\ )";
    auto storage = imageStorage(path);
    const auto tool = toolStorage(path);
    for (const auto* name : {"XMP:Creator", "IPTC:Keywords"}) {
        EXPECT_EQ(storage.originalValue(*TagNameFromRaw(name)), text) << name;
        EXPECT_EQ(tool.originalValue(*TagNameFromRaw(name)), text) << name;
    }

    auto edited = elements;
    edited.push_back("Added, too");
    // The first comma of the added text starts a new element and the escaped one belongs to it, so
    // the list grows by exactly one, "Added, too".
    for (const auto* name : {"XMP:Creator", "IPTC:Keywords"})
        EXPECT_TRUE(storage.setValue(text + R"(,Added\, too)", *TagNameFromRaw(name))) << name;
    CGTagStorageWriter writer(CGTagStorageWriter::Settings({storage}));
    writer.write();
    EXPECT_TRUE(writer.fileErrors().empty());
    // The check reads JSON arrays and so compares the stored elements themselves, without going
    // through the escaped text form again.
    const auto read =
        nlohmann::json::parse(testsupport::exiftool({"-j", "-G", "-XMP:Creator", "-IPTC:Keywords", path.string()}))
            .at(0);
    EXPECT_EQ(read["XMP:Creator"], nlohmann::json(edited));
    EXPECT_EQ(read["IPTC:Keywords"], nlohmann::json(edited));
}

TEST_F(CGTagStorageTests, namesTheStoragesItCouldNotWriteAndWritesTheOthers) {
    testsupport::TempDir folder;
    const auto good = testsupport::taggedJpeg(folder);
    const auto bad = folder.write("broken.jpg", "no image");
    const auto untouched = folder / "missing.jpg";
    auto first = imageStorage(good);
    ASSERT_TRUE(first.setValue("Leica", TagName("EXIF", "Make")));
    // This storage is built straight from its source, because reading the broken file would yield
    // an error and no storage to edit.
    TagStorage second(sourceOf(bad));
    ASSERT_TRUE(second.setValue("Leica", TagName("EXIF", "Make")));
    const TagStorage unchanged(sourceOf(untouched));

    // The order matters: the failing storage stands before the good one, so finding Leica in the
    // good file shows that the error is thrown only after the rest has been written. The storage
    // without edits is passed over, which is why its missing file causes no error and is not
    // created.
    CGTagStorageWriter writer(CGTagStorageWriter::Settings({unchanged, second, first}));
    try {
        writer.write();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Source is invalid");
    }
    EXPECT_EQ(writer.fileErrors(), (TagStorageWriter::FileErrors{{bad, "Source is invalid"}}));
    EXPECT_EQ(exiftoolValue(good, "EXIF:Make"), "Leica");
    EXPECT_EQ(testsupport::readFile(bad), "no image");
    EXPECT_FALSE(std::filesystem::exists(untouched));
    // With one of three storages failed, progress ends at two thirds and does not reach the 1.0 of
    // a complete save.
    EXPECT_NEAR(writer.progress(), 2.0 / 3, 1e-9);
}

TEST_F(CGTagStorageTests, aValueThatDoesNotFitItsPropertyFailsTheFileAndLeavesItUntouched) {
    for (const auto& [tag, text] : std::vector<std::pair<std::string, std::string>>{
             {"EXIF:ISO", "many"}, {"EXIF:ExposureTime", "fast"}, {"EXIF:GPSAltitude", "high"}}) {
        // Each case gets its own folder and a new file, so no result depends on the case before
        // it.
        testsupport::TempDir folder;
        const auto path = testsupport::taggedJpeg(folder);
        const auto before = testsupport::readFile(path);
        auto storage = imageStorage(path);
        // Make is a valid edit in the same storage. It must not reach the file either, since a
        // save applies all changes of a file or none.
        ASSERT_TRUE(storage.setValue("Leica", TagName("EXIF", "Make")));
        ASSERT_TRUE(storage.setValue(text, *TagNameFromRaw(tag))) << tag;

        CGTagStorageWriter writer(CGTagStorageWriter::Settings({storage}));
        // Setting unsuitable text succeeds; it is refused only when the save converts it to the
        // property's type. The error is both thrown and recorded under the file's path.
        EXPECT_THROW(writer.write(), CGTagStorageWriter::WriteError) << tag;
        EXPECT_EQ(writer.fileErrors(), (TagStorageWriter::FileErrors{{path, "Finalize failed"}})) << tag;
        EXPECT_EQ(testsupport::readFile(path), before) << tag;
    }
}

TEST_F(CGTagStorageTests, propertyChangesFollowTheNameTableAndTheConverters) {
    // The path need not exist, because propertyChanges works from the storage's values alone and
    // opens no file.
    TagStorage storage(TagStorageSource("/nowhere/a.jpg", nullptr, std::nullopt));
    const std::pair<std::string, std::string> values[] = {
        {"EXIF:Make", "Canon"},           {"EXIF:GPSLatitude", "48.5"},
        {"EXIF:GPSVersionID", "2 2 0 0"}, {"EXIF:AsShotNeutral", "0.5 1 0.75"},
        {"EXIF:Orientation", ""},         {"EXIF:Artist", ""},
        {"XMP:Title", "not carried"},     {"File:FileModifyDate", "2020:01:02 03:04:05"},
    };
    for (const auto& [name, value] : values)
        storage.unsafeSetValue(value, *TagNameFromRaw(name));
    const auto changes = CGTagStorageWriter::propertyChanges(storage);
    // One EXIF group is spread over several dictionaries, and keys may change on the way:
    // GPSLatitude becomes Latitude in {GPS}. An entry of nullopt asks for removal. In "0.5 1 0.75"
    // the whole number stays an integer between two doubles. The XMP title and the file date yield
    // no entry, so neither is passed on as an image property.
    const ImagePropertyChanges expected = {
        {"{TIFF}", {{"Make", "Canon"}, {"Orientation", std::nullopt}, {"Artist", std::nullopt}}},
        {"{GPS}",
         {{"Latitude", 48.5}, {"GPSVersion", NativeValueList{uint64_t{2}, uint64_t{2}, uint64_t{0}, uint64_t{0}}}}},
        {"{DNG}", {{"AsShotNeutral", NativeValueList{0.5, int64_t{1}, 0.75}}}},
    };
    EXPECT_EQ(changes, expected);
}

} // namespace
