/*
 * Saves edited tag storages through the writer and checks what ends up on disk, mostly by asking
 * the tool itself. The usual path is to make a file, read it into a TagStorage, set values, pass
 * the storages to the writer's settings and call write(). When a file fails, write() throws
 * ETError while the other files can still be saved; fileErrors, savedURLs, unheldValues and
 * changedSinceRead tell what happened to which file. A storage read from a file stands for that
 * state of it, so once the file has changed it is read again, or given the new file version,
 * before the next save.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageWriter.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETBatchShares.hpp"
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Platform/Base64.hpp"
#include "Platform/BitmapImage.hpp"
#include "Platform/ExtendedAttributes.hpp"
#include "Platform/FileVersion.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TagStorages/XMPCopyFixtures.hpp"
#include "Corvane/TaskSupport/ToolChild.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/SmallFileSystem.hpp"
#include "Support/TempDir.hpp"
#include "Tagwright/ToolTestSupport.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using storagetest::source;

using testtags::artist;
using testtags::copyright;
using testtags::keywords;
using testtags::xmpTitle;

// Throws std::out_of_range when the tool could not read the file, since a failed file has no entry
// in the map. Besides the values, the storage takes along the file's version and what was found of
// its XMP copies, which a later save relies on.
TagStorage readOne(const std::filesystem::path& url) {
    return storagetest::read({source(url)}).at(url);
}

// -s3 prints bare values and -n leaves them unconverted. A value ends with a line break and a
// missing tag prints nothing, so callers compare with the value plus "\n" for a tag that is there
// and with "" for one that is not. The elements of a list come on one line, joined by ", ".
std::string toolValue(const std::filesystem::path& file, const std::string& tag) {
    return testsupport::runCommand({"exiftool", "-s3", "-n", "-" + tag, file.string()}).out;
}

} // namespace

TEST(ETTagStorageWriter, WritesEditsThatReadBackEqual) {
    testsupport::TempDir dir;
    const auto file = storagetest::richJpeg(dir, "photo.jpg");
    auto storage = readOne(file);
    ASSERT_TRUE(storage.setValue("you", artist));
    ASSERT_TRUE(storage.setValue("2.50", xmpTitle));
    ASSERT_TRUE(storage.setValue("x,y", keywords));
    // A clear is an edit like the others: writtenValues lists it with an empty value, which the
    // loop after the save takes to mean that the tag must be gone from the file.
    ASSERT_TRUE(storage.setValue(TagValueClear(), copyright));
    ASSERT_TRUE(storage.setValue("Canon", TagName("EXIF", "Make")));
    const auto edits = storage.writtenValues();

    // The writer hands its values to the tool in a temporary JSON file. Counting such files before
    // and after the save shows that it is removed again, without having to know its name.
    const size_t before = storagetest::temporaryFiles(".json");
    ETTagStorageWriter writer(ETTagStorageWriter::Settings({storage}));
    writer.write();
    EXPECT_TRUE(writer.fileErrors().empty());
    EXPECT_EQ(storagetest::temporaryFiles(".json"), before);

    const auto back = readOne(file);
    for (const auto& [name, value] : edits) {
        if (value.empty())
            EXPECT_FALSE(back.originalValue(name)) << name.rawValue();
        else
            EXPECT_EQ(back.originalValue(name), value) << name.rawValue();
    }
    EXPECT_FALSE(back.originalValue(TagName("IPTC", "CodedCharacterSet"))) << "a block of ASCII texts needs no set";
}

TEST(ETTagStorageWriter, AResolutionWrittenIntoItsDirectoryAppearsInNoOther) {
    testsupport::TempDir dir;
    const TagName xResolution("EXIF", "XResolution");
    struct Case {
        std::string name;
        std::vector<std::string> tags; ///< after a thumbnail whose directory holds no resolution, IFD0 72
        std::map<std::string, std::string> expected;
    };
    // The tool gives a directory it rewrites a default resolution when a resolution is written anywhere.
    const Case cases[] = {
        {"thumbnail.jpg", {}, {{"IFD0:XResolution", "300"}, {"IFD1:XResolution", ""}}},
        {"thumbnail.png", {}, {{"IFD0:XResolution", "300"}, {"IFD1:XResolution", ""}}},
        {"other.jpg", {"-IFD1:XResolution=96"}, {{"IFD0:XResolution", "300"}, {"IFD1:XResolution", "96"}}},
        {"only.jpg",
         {"-IFD0:XResolution=", "-IFD1:XResolution=72"},
         {{"IFD0:XResolution", ""}, {"IFD1:XResolution", "300"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = storagetest::thumbnailWithoutResolution(dir, c.name);
        // The extra arguments run on the fixture before it is read, so the edit meets the
        // directories as the case wants them. In only.jpg IFD0 loses its resolution and IFD1 gets
        // 72; the reader then finds the value in IFD1, and the edit must put 300 there and leave
        // IFD0 without one.
        if (!c.tags.empty()) {
            auto arguments = c.tags;
            arguments.insert(arguments.end(), {"-q", "-overwrite_original", file.string()});
            testsupport::exiftool(arguments);
        }
        auto storage = readOne(file);
        ASSERT_TRUE(storage.setValue("300", xResolution));
        ETTagStorageWriter writer(ETTagStorageWriter::Settings({storage}));
        writer.write();
        EXPECT_TRUE(writer.fileErrors().empty());
        // An empty expected value stands for a directory that must have no resolution after the
        // save; toolValue then returns nothing, not even a line break. This is what catches a
        // default resolution added by the tool.
        for (const auto& [tag, value] : c.expected)
            EXPECT_EQ(toolValue(file, tag), value.empty() ? "" : value + "\n") << tag;
    }
}

TEST(ETTagStorageWriter, MakesOneObjectPerStorageWithTheIPTCMembers) {
    testsupport::TempDir dir;
    // makeObject builds the JSON without writing the file, so a.jpg need not exist. Its result is
    // what one storage contributes to the JSON that the tool imports.
    TagStorage storage(source(dir / "a.jpg"));
    storage.setValue("  ", artist);
    // A bare "-" in the JSON asks for a deletion, as the XMPToolkit and IPTCDigest members below
    // do. A typed dash therefore goes in as the one-element list ["-"], which is taken as text.
    storage.setValue("-", copyright);
    // The tool decodes a JSON text that starts with "base64:". A typed text that starts the same
    // way is encoded once more: "base64:SGVsbG8h" becomes "base64:YmFzZTY0OlNHVnNiRzho", which
    // decodes to exactly what was typed.
    storage.setValue("base64:SGVsbG8h", xmpTitle);
    // The commas split this into four elements, except the one behind the backslash, which belongs
    // to the last element "a, b". The second element gets the extra base64 layer by itself, and
    // the dash needs no list of its own as it is already inside one.
    storage.setValue(R"(k,base64:eA==,-,a\, b)", keywords);
    storage.setValue("2021:01:01 00:00:00", TagName("File", "FileModifyDate"));
    // unsafeSetValue skips the editing rules, so the writer itself has to sort out the names.
    // Neither SymLink nor "${system}" may appear in the object, and FileModifyDate is absent
    // because it is set through the file system. ColorTone does go in, but under MakerNotes
    // instead of Canon, and as a number instead of a text.
    storage.unsafeSetValue("evil", TagName("File", "SymLink"));
    storage.unsafeSetValue("x", TagName("IPTC", "${system}"));
    storage.unsafeSetValue("-3", TagName("Canon", "ColorTone"));

    ETTagStorageWriter::Settings settings({storage});
    // updateIfExists writes a digest for a storage that already has one. This one has none, so the
    // expected object lacks Photoshop:IPTCDigest; the copy further down is given the digest "d"
    // and gets "new".
    settings.forceIPTCDigest = IPTCDigestUpdate::updateIfExists;
    const auto object = ETTagStorageWriter(settings).makeObject(storage);
    EXPECT_EQ(object, nlohmann::json::parse(R"({"SourceFile": ")" + (dir / "a.jpg").string() + R"(",
        "EXIF:Artist": "  ", "EXIF:Copyright": ["-"], "XMP:Title": "base64:YmFzZTY0OlNHVnNiRzho",
        "IPTC:Keywords": ["k", "base64:YmFzZTY0OmVBPT0=", "-", "a, b"], "MakerNotes:ColorTone": -3,
        "XMP:XMPToolkit": "-"})"));

    // A block that declares no set is marked UTF-8 where it holds a text outside ASCII, written or kept.
    const struct {
        const char* name;
        std::vector<std::pair<TagName, std::string>> original, written;
        bool marked;
    } blocks[] = {
        {"ASCII texts alone",
         {{TagName("IPTC", "City"), "Paris"}},
         {{TagName("IPTC", "TimeCreated"), "10:00:00+01:00"}},
         false},
        {"a written text outside ASCII", {}, {{TagName("IPTC", "City"), "Z\u00FCrich"}}, true},
        {"a kept text outside ASCII",
         {{TagName("IPTC", "City"), "Z\u00FCrich"}},
         {{TagName("IPTC", "By-line"), "Ann"}},
         true},
        {"a text outside ASCII written over",
         {{TagName("IPTC", "City"), "Z\u00FCrich"}},
         {{TagName("IPTC", "City"), "Zurich"}},
         false},
    };
    // fillOriginalValue supplies what a read would have found, setValue makes the edit, and the
    // marker depends on the texts that the block holds after both. In the last case "Zürich" was
    // there but "Zurich" is written over it, so no text outside ASCII is left and no marker is
    // asked for.
    for (const auto& block : blocks) {
        TagStorage held(source(dir / "c.jpg"));
        for (const auto& [name, text] : block.original)
            held.fillOriginalValue(name, text);
        for (const auto& [name, text] : block.written)
            held.setValue(text, name);
        EXPECT_EQ(ETTagStorageWriter(settings).makeObject(held).contains("IPTC:CodedCharacterSet"), block.marked)
            << block.name;
    }

    auto withDigest = storage;
    withDigest.fillOriginalValue(TagName("Photoshop", "IPTCDigest"), "d");
    withDigest.fillOriginalValue(TagName("IPTC", "CodedCharacterSet"), "UTF8");
    const auto digested = ETTagStorageWriter(settings).makeObject(withDigest);
    EXPECT_EQ(digested.value("Photoshop:IPTCDigest", ""), "new");
    EXPECT_FALSE(digested.contains("IPTC:CodedCharacterSet"));

    TagStorage noIPTC(source(dir / "b.jpg"));
    noIPTC.setValue("a", artist);
    // delete_ asks for the deletion whether or not the storage has IPTC or a digest, hence the
    // bare "-" for a storage that holds nothing but an artist.
    settings.forceIPTCDigest = IPTCDigestUpdate::delete_;
    const auto deleted = ETTagStorageWriter(settings).makeObject(noIPTC);
    EXPECT_EQ(deleted.value("Photoshop:IPTCDigest", ""), "-");
    EXPECT_FALSE(deleted.contains("IPTC:CodedCharacterSet"));

    // An object for a folder cannot name one file, so its SourceFile is "*", which the tool
    // applies to the files it is given. The folder is created first, so that the path names a real
    // directory when the source is made.
    std::filesystem::create_directories(dir / "folder");
    TagStorage folder(source(dir / "folder"));
    folder.setValue("a", artist);
    EXPECT_EQ(ETTagStorageWriter(settings).makeObject(folder)["SourceFile"], "*");
}

TEST(ETTagStorageWriter, ImageTagsTakeTheBytesOfTheirBase64Form) {
    testsupport::TempDir dir;
    const auto movie = dir.write("movie.mp4", testsupport::tinyMp4());
    const auto image = testsupport::tinyJpeg();
    const TagName cover("QuickTime", "CoverArt");
    auto storage = readOne(movie);
    // For an image tag the base64 form is how its bytes are typed, so it goes to the tool
    // unchanged and is decoded there. The Title gets the same kind of text but must stay text, so
    // it takes the extra layer of encoding.
    ASSERT_TRUE(storage.setValue("base64:" + platform::encodeBase64(image), cover));
    ASSERT_TRUE(storage.setValue("base64:SGVsbG8h", TagName("QuickTime", "Title")));
    const auto object = ETTagStorageWriter(ETTagStorageWriter::Settings({storage})).makeObject(storage);
    EXPECT_EQ(object.at("QuickTime:CoverArt"), "base64:" + platform::encodeBase64(image));
    EXPECT_EQ(object.at("QuickTime:Title"), "base64:YmFzZTY0OlNHVnNiRzho") << "a text stays a text";

    ETTagStorageWriter writer(ETTagStorageWriter::Settings({storage}));
    writer.write();
    EXPECT_TRUE(writer.fileErrors().empty());
    // -b prints the raw bytes, so equality with the JPEG shows that the picture was decoded once
    // and no more.
    EXPECT_EQ(testsupport::exiftool({"-b", "-QuickTime:CoverArt", movie.string()}), image);
    EXPECT_EQ(toolValue(movie, "QuickTime:Title"), "base64:SGVsbG8h\n");
}

TEST(ETTagStorageWriter, DigestAndCharacterSetReachTheFile) {
    testsupport::TempDir dir;
    const auto file = storagetest::richJpeg(dir, "photo.jpg");
    auto storage = readOne(file);
    storage.setValue("new", keywords);
    ETTagStorageWriter::Settings settings({storage});
    settings.forceIPTCDigest = IPTCDigestUpdate::update;
    ETTagStorageWriter(settings).write();
    // CurrentIPTCDigest is computed by the tool from the IPTC block as it is now, while
    // Photoshop:IPTCDigest is the stored one. Two missing tags would also compare equal, both as
    // empty texts, which is why the next line asks for a value.
    EXPECT_EQ(toolValue(file, "Photoshop:IPTCDigest"), toolValue(file, "File:CurrentIPTCDigest"));
    EXPECT_FALSE(toolValue(file, "Photoshop:IPTCDigest").empty());

    // The first save changed the file, so the storage is read again; a storage that stands for an
    // older state of the file can be refused as outdated.
    storage = readOne(file);
    storage.setValue("newer", keywords);
    ETTagStorageWriter::Settings deleting({storage});
    deleting.forceIPTCDigest = IPTCDigestUpdate::delete_;
    ETTagStorageWriter(deleting).write();
    EXPECT_EQ(toolValue(file, "Photoshop:IPTCDigest"), "");
    EXPECT_EQ(toolValue(file, "IPTC:Keywords"), "newer\n");
}

TEST(ETTagStorageWriter, TheUTF8MarkerComesWithTheBlocksTextsInUTF8) {
    // IPTC texts in Latin 1 with no character set, as older cameras and programs write them, and a block that is
    // already UTF-8.
    testsupport::TempDir dir;
    const auto latin = dir.write("latin.jpg", testsupport::tinyJpeg());
    // With "-charset iptc=Latin" the tool stores these texts in Latin 1 and declares no set.
    // "Zürich" then takes 6 bytes in the block, where UTF-8 would take 7, so a marker added
    // without converting the bytes would make the text unreadable.
    testsupport::exiftool({"-q", "-overwrite_original", "-charset", "iptc=Latin", "-IPTC:City=Z\u00FCrich",
                           "-IPTC:Keywords=K\u00E4se", "-IPTC:Keywords=Brot", "-IPTC:Sub-location=G\u00F6teborg",
                           latin.string()});
    const auto marked = dir.write("marked.jpg", testsupport::tinyJpeg());
    testsupport::exiftool(
        {"-q", "-overwrite_original", "-IPTC:CodedCharacterSet=UTF8", "-IPTC:City=Z\u00FCrich", marked.string()});
    const auto folder = dir / "folder";
    std::filesystem::create_directories(folder);
    // The copy is made before the edits, so the folder's file starts in the same undeclared Latin
    // 1 as latin.jpg.
    std::filesystem::copy_file(latin, folder / "inside.jpg");

    auto edited = readOne(latin);
    ASSERT_EQ(edited.originalValue(TagName("IPTC", "City")), "Z\u00FCrich");
    ASSERT_FALSE(edited.originalValue(TagName("IPTC", "CodedCharacterSet")));
    ASSERT_TRUE(edited.setValue("J\u00F6rg", TagName("IPTC", "By-line")));
    ASSERT_TRUE(edited.setValue("neu,\u00E4", keywords));
    auto other = readOne(marked);
    ASSERT_TRUE(other.setValue("J\u00F6rg", TagName("IPTC", "By-line")));
    // A folder's storage is built from its path, without a read of the files inside. Nothing in it
    // tells that inside.jpg holds Latin 1 texts, yet that file must get the marker and keep its
    // City and Keywords readable.
    TagStorage inFolder(source(folder));
    ASSERT_TRUE(inFolder.setValue("Ann", TagName("IPTC", "By-line")));
    ETTagStorageWriter::Settings settings({edited, other, inFolder});
    settings.checksWrittenValues = true;
    ETTagStorageWriter writer(settings);
    writer.write();
    EXPECT_TRUE(writer.fileErrors().empty());

    for (const auto& file : {latin, marked, folder / "inside.jpg"}) {
        SCOPED_TRACE(file.filename());
        // -n is left out here: the tool then prints the character set by its readable name, where
        // toolValue would return the raw escape sequence.
        EXPECT_EQ(testsupport::exiftool({"-s3", "-IPTC:CodedCharacterSet", file.string()}), "UTF8\n");
        EXPECT_EQ(toolValue(file, "IPTC:City"), "Z\u00FCrich\n");
    }
    EXPECT_EQ(toolValue(latin, "IPTC:Sub-location"), "G\u00F6teborg\n");
    EXPECT_EQ(toolValue(latin, "IPTC:Keywords"), "neu, \u00E4\n") << "the written list replaces the old one";
    EXPECT_EQ(toolValue(latin, "IPTC:By-line"), "J\u00F6rg\n");
    EXPECT_EQ(toolValue(folder / "inside.jpg", "IPTC:Keywords"), "K\u00E4se, Brot\n");
    EXPECT_EQ(readOne(latin).originalValue(TagName("IPTC", "City")), "Z\u00FCrich");
}

TEST(ETTagStorageWriter, AnIPTCTextThatDoesNotSurviveTheNewCharacterSetFailsItsFile) {
    // 32 letters fill City in Latin 1; in UTF-8 they take 64 bytes, and the tool cuts them to the 32 allowed.
    testsupport::TempDir dir;
    // Each letter takes two bytes in this string, so city is 64 bytes long. substr counts bytes as
    // well: its first 32 are the 16 letters that still fit once the block is in UTF-8.
    std::string city;
    for (int i = 0; i < 32; ++i)
        city += "\u00E4";
    const auto file = dir.write("long.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-charset", "iptc=Latin", "-IPTC:City=" + city, file.string()});
    const auto before = testsupport::readFile(file);
    auto storage = readOne(file);
    ASSERT_EQ(storage.originalValue(TagName("IPTC", "City")), city);
    ASSERT_TRUE(storage.setValue("Ann", TagName("IPTC", "By-line")));
    ETTagStorageWriter::Settings settings({storage});
    settings.checksWrittenValues = true;
    ETTagStorageWriter writer(settings);
    EXPECT_THROW(writer.write(), ETError);
    const auto errors = writer.fileErrors();
    ASSERT_EQ(errors.size(), 1u);
    // The message shows the first 40 bytes, which are 20 whole letters, followed by an ellipsis.
    // The value it would become has 32 bytes and is shown in full.
    const std::string excerpt(city.data(), 40);
    EXPECT_NE(errors.at(file).find("would change IPTC values that were not edited (IPTC:City \"" + excerpt +
                                   "\u2026\" would become \"" + city.substr(0, 32) +
                                   "\") when it writes the IPTC block again in UTF-8; choose \"Leave the character "
                                   "set alone\" as IPTC character set in the Edition preferences to keep the "
                                   "block's set - " +
                                   file.string()),
              std::string::npos)
        << errors.at(file);
    EXPECT_EQ(testsupport::readFile(file), before);

    // As the message says: without the UTF-8 marker, the block takes the name in its own set.
    settings.forceIPTCUTF8 = false;
    // The refused save left the file as it was, so the same storage can be used again. In Latin 1
    // the 32 letters need 32 bytes, and nothing is cut.
    ETTagStorageWriter keeping(settings);
    keeping.write();
    EXPECT_TRUE(keeping.fileErrors().empty());
    EXPECT_EQ(toolValue(file, "IPTC:City"), city + "\n");
    EXPECT_EQ(toolValue(file, "IPTC:By-line"), "Ann\n");
    EXPECT_EQ(toolValue(file, "IPTC:CodedCharacterSet"), "");
}

// A value that a reader of the block's declared character set would read otherwise is written with the block in
// UTF-8, where the block's texts can be read for it, or the save of the file fails with what stands in the way.
TEST(ETTagStorageWriter, AnIPTCTextTheDeclaredCharacterSetCannotHoldIsWrittenInUTF8OrRefused) {
    // Latin 1 has the ö but not the Ł. The whole name therefore does not fit the Latin 1 block,
    // while "Jörg" by itself does.
    const std::string typed = "J\u00F6rg \u0141ukasz";
    // Data set 1:90 declares the character set by an escape sequence: ESC - A for Latin 1, and ESC
    // $ B in the next block for a Japanese set. 2:80 is the By-line that gets edited, and 2:90 the
    // City, whose byte 0xFC is ü in Latin 1 and must still read as ü after a change of set.
    const std::string latinBlock = testsupport::iptcDataSet(1, 90, "\x1b-A") +
                                   testsupport::iptcDataSet(2, 0, "\x00\x04") + testsupport::iptcDataSet(2, 80, "Old") +
                                   testsupport::iptcDataSet(2, 90, "Z\xfcrich");
    const std::string jisBlock = testsupport::iptcDataSet(1, 90, "\x1b$B") +
                                 testsupport::iptcDataSet(2, 0, "\x00\x04") + testsupport::iptcDataSet(2, 80, "Old");
    // Without a 1:90 data set the block declares nothing; the error expected for it below speaks
    // of Latin 1, the set its texts are read in.
    const std::string undeclaredBlock = testsupport::iptcDataSet(2, 0, "\x00\x04") +
                                        testsupport::iptcDataSet(2, 80, "Old") +
                                        testsupport::iptcDataSet(2, 90, "Z\xfcrich");
    struct Case {
        std::string name;
        std::string block;
        std::string byLine;
        // Permission to write the block again in UTF-8, not an order: latin-held.jpg has it set,
        // but "Jörg" fits the declared Latin 1, so the block stays in that set and stores the ö as
        // the single byte 0xF6.
        bool forceUTF8;
        /// Empty when the save goes through.
        std::string error;
        /// The bytes the block then holds, and its character set as the tool prints it.
        std::string bytes;
        std::string charset;
    };
    // The refusals differ in their advice. A Latin 1 block could be written again, so its message
    // points to the UTF-8 preference that the case has off. The Japanese block cannot be converted
    // by the tool, so jis.jpg fails even with the preference on, though ASCII text such as "Ann"
    // still goes in without a change of set.
    const std::vector<Case> cases = {
        {"latin-utf8.jpg", latinBlock, typed, true, "", "J\xc3\xb6rg \xc5\x81ukasz", "UTF8"},
        {"latin-held.jpg", latinBlock, "J\u00F6rg", true, "", "J\xf6rg", "ESC - A"},
        {"latin-kept.jpg", latinBlock, typed, false,
         "Not written, the IPTC character set of the file (ESC - A) cannot hold IPTC:By-line; choose UTF-8 as IPTC "
         "character set in the Edition preferences to have the IPTC block written again in UTF-8",
         "", ""},
        {"jis.jpg", jisBlock, typed, true,
         "Not written, the IPTC character set of the file (ESC $ B) cannot hold IPTC:By-line, and ExifTool cannot "
         "write the IPTC block again in another set",
         "", ""},
        {"jis-ascii.jpg", jisBlock, "Ann", true, "", "Ann", "ESC $ B"},
        {"undeclared-kept.jpg", undeclaredBlock, typed, false,
         "Not written, the IPTC character set of the file (Latin 1) cannot hold IPTC:By-line; choose UTF-8", "", ""},
        {"undeclared-utf8.jpg", undeclaredBlock, typed, true, "", "J\xc3\xb6rg \xc5\x81ukasz", "UTF8"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        testsupport::TempDir dir;
        const auto file = testsupport::jpegWithIPTCBlock(dir, test.name, test.block);
        const auto before = testsupport::readFile(file);
        auto storage = readOne(file);
        ASSERT_TRUE(storage.setValue(test.byLine, TagName("IPTC", "By-line")));
        ETTagStorageWriter::Settings settings({storage});
        settings.forceIPTCUTF8 = test.forceUTF8;
        settings.checksWrittenValues = true;
        ETTagStorageWriter writer(settings);
        if (!test.error.empty()) {
            EXPECT_THROW(writer.write(), ETError);
            const auto errors = writer.fileErrors();
            ASSERT_EQ(errors.count(file), 1u);
            EXPECT_NE(errors.at(file).find(test.error), std::string::npos) << errors.at(file);
            EXPECT_EQ(testsupport::readFile(file), before);
            continue;
        }
        writer.write();
        EXPECT_TRUE(writer.fileErrors().empty());
        // -b with IPTC:IPTC yields the raw block. Searching it for a whole data set, header and
        // length included, shows which bytes were stored; the printed value alone would look the
        // same in either set.
        const auto block = testsupport::exiftool({"-b", "-IPTC:IPTC", file.string()});
        EXPECT_NE(block.find(testsupport::iptcDataSet(2, 80, test.bytes)), std::string::npos);
        EXPECT_EQ(testsupport::exiftool({"-s3", "-IPTC:CodedCharacterSet", file.string()}), test.charset + "\n");
        const auto back = readOne(file);
        EXPECT_EQ(back.originalValue(TagName("IPTC", "By-line")), test.byLine);
        // The Japanese block was made without a City, so there is nothing to compare for it.
        if (test.block != jisBlock) {
            EXPECT_EQ(back.originalValue(TagName("IPTC", "City")), "Z\u00FCrich");
        }
    }
}

// The block written again in UTF-8 takes new bytes only for the texts that need them: an IPTC time of an odd form
// stays as the file has it.
TEST(ETTagStorageWriter, TheUTF8MarkerLeavesTheASCIIValuesOfTheBlockInTheirForm) {
    testsupport::TempDir dir;
    // The Latin 1 byte in City is what makes the block be written again, although the edit itself
    // is ASCII. An IPTC time normally has the form HHMMSS±HHMM, so one that was formatted anew on
    // the way could lose its ".054".
    const auto file = testsupport::jpegWithIPTCBlock(
        dir, "odd.jpg",
        testsupport::iptcDataSet(2, 0, "\x00\x04") + testsupport::iptcDataSet(2, 60, "135926.054-0600") +
            testsupport::iptcDataSet(2, 55, "20090101") + testsupport::iptcDataSet(2, 90, "Z\xfcrich"));
    ASSERT_EQ(toolValue(file, "IPTC:TimeCreated"), "13:59:26.054-06:00\n");
    auto storage = readOne(file);
    ASSERT_TRUE(storage.setValue("Ann", TagName("IPTC", "By-line")));
    ETTagStorageWriter::Settings settings({storage});
    settings.checksWrittenValues = true;
    ETTagStorageWriter writer(settings);
    writer.write();
    EXPECT_TRUE(writer.fileErrors().empty());
    EXPECT_EQ(toolValue(file, "IPTC:TimeCreated"), "13:59:26.054-06:00\n");
    EXPECT_EQ(toolValue(file, "IPTC:City"), "Z\u00FCrich\n");
    EXPECT_EQ(testsupport::exiftool({"-s3", "-IPTC:CodedCharacterSet", file.string()}), "UTF8\n");
}

// An edit that touches no IPTC tag leaves the file's IPTC where and as it is, also where it has no character set or
// lives in a trailer.
TEST(ETTagStorageWriter, AnEditOfNoIPTCTagLeavesTheFilesIPTCAsItIs) {
    // Each part of this block could give away a rewrite: a Latin 1 byte without a declared set, a
    // time with milliseconds, and a list of two keywords.
    const std::string dataSets = testsupport::iptcDataSet(2, 0, "\x00\x04") + testsupport::iptcDataSet(2, 5, "Title") +
                                 testsupport::iptcDataSet(2, 80, "Photographer") +
                                 testsupport::iptcDataSet(2, 90, "Troms\xf8") +
                                 testsupport::iptcDataSet(2, 60, "135926.054-0600") +
                                 testsupport::iptcDataSet(2, 25, "one") + testsupport::iptcDataSet(2, 25, "two");
    testsupport::TempDir dir;
    for (const auto& file : {testsupport::jpegWithFotoStationIPTC(dir, "trailer.jpg", dataSets),
                             testsupport::jpegWithIPTCBlock(dir, "block.jpg", dataSets)}) {
        SCOPED_TRACE(file.filename());
        // -a prints duplicates too, so a second IPTC block added beside the first would show up as
        // well as a changed value. The lambda runs the tool anew at each call, once before and
        // once after the save.
        const auto iptc = [&] { return testsupport::exiftool({"-a", "-G1", "-s", "-IPTC:all", file.string()}); };
        const auto before = iptc();
        // Equal listings would prove nothing if both were empty, so the fixture is first checked
        // to hold its text.
        ASSERT_NE(before.find("Troms\u00F8"), std::string::npos) << before;
        auto storage = readOne(file);
        ASSERT_TRUE(storage.setValue("Ann", artist));
        ETTagStorageWriter::Settings settings({storage});
        settings.checksWrittenValues = true;
        ETTagStorageWriter writer(settings);
        writer.write();
        EXPECT_TRUE(writer.fileErrors().empty());
        EXPECT_EQ(iptc(), before);
        EXPECT_EQ(toolValue(file, "EXIF:Artist"), "Ann\n");
    }
}

// The read-back compares each IPTC text with the one written: the tool cuts a text past its length and says so only
// in a warning.
TEST(ETTagStorageWriter, AnIPTCTextThatReadsBackOtherwiseFailsItsFile) {
    testsupport::TempDir dir;
    const auto file = testsupport::taggedTinyJpeg(dir, "long.jpg", {"-IPTC:CodedCharacterSet=UTF8"});
    const auto before = testsupport::readFile(file);
    // The name has 40 characters and By-line takes 32, so the file would read "Bartholomew
    // Fitzgerald-Montgomer". The text is ASCII and the block is already marked as UTF-8, which
    // leaves the length as the reason for the refusal.
    const std::string name = "Bartholomew Fitzgerald-Montgomery Junior";
    auto storage = readOne(file);
    ASSERT_TRUE(storage.setValue(name, TagName("IPTC", "By-line")));
    ETTagStorageWriter::Settings settings({storage});
    settings.checksWrittenValues = true;
    ETTagStorageWriter writer(settings);
    EXPECT_THROW(writer.write(), ETError);
    const auto errors = writer.fileErrors();
    ASSERT_EQ(errors.count(file), 1u);
    EXPECT_NE(errors.at(file).find("Not written, the file would read IPTC:By-line as \"" + name.substr(0, 32) +
                                   "\" for \"" + name + "\" - " + file.string()),
              std::string::npos)
        << errors.at(file);
    EXPECT_EQ(testsupport::readFile(file), before);
}

TEST(ETTagStorageWriter, AListWhoseElementsReadBackIsSavedWhateverBlanksFollowItsCommas) {
    testsupport::TempDir dir;
    const auto file = testsupport::taggedTinyJpeg(dir, "contact.jpg", {"-IPTC:CodedCharacterSet=UTF8"});
    auto storage = readOne(file);
    // Contact is a list, so the comma splits the text into two elements and the blank after it is
    // not stored. Joined again with a plain comma they differ from the text that was typed, so the
    // read-back has to compare element by element.
    ASSERT_TRUE(storage.setValue("Işıl Çağlayan, +90 212 555 01 01", TagName("IPTC", "Contact")));
    ETTagStorageWriter::Settings settings({storage});
    settings.checksWrittenValues = true;
    ETTagStorageWriter writer(settings);
    EXPECT_NO_THROW(writer.write());
    EXPECT_TRUE(writer.fileErrors().empty());
    // "-sep |" puts a bar between elements, which tells two elements from one text that contains a
    // comma.
    EXPECT_EQ(testsupport::runCommand({"exiftool", "-s3", "-sep", "|", "-IPTC:Contact", file.string()}).out,
              "Işıl Çağlayan|+90 212 555 01 01\n")
        << "two elements";
}

TEST(ETTagStorageWriter, TheFilesXMPToolkitTextStaysUnlessTheUserSetOne) {
    testsupport::TempDir dir;
    const auto made = dir.write("made.jpg", testsupport::tinyJpeg());
    testsupport::exiftool(
        {"-q", "-overwrite_original", "-XMP-x:XMPToolkit=Camera Kit 1.0", "-XMP:Title=t", made.string()});
    struct Case {
        std::string name;
        TagName edited;
        // The toolkit text the user has set, empty for none. With none the file's own text must
        // survive, even when the edit makes the tool write the XMP again.
        std::string setting;
        std::string toolkit;
    };
    const std::vector<Case> cases = {
        {"exif.jpg", artist, "", "Camera Kit 1.0\n"},
        {"xmp.jpg", TagName("XMP", "Label"), "", "Camera Kit 1.0\n"},
        {"set.jpg", TagName("XMP", "Label"), "Lumora 2", "Lumora 2\n"},
    };
    // KitSettings is shared by the whole process, so its value is kept here and put back after
    // each write; otherwise "Lumora 2" would still be set for the tests that run later.
    const auto setting = KitSettings::shared().xmpToolkit();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto file = dir / test.name;
        std::filesystem::copy_file(made, file);
        auto storage = readOne(file);
        ASSERT_TRUE(storage.setValue("edit", test.edited));
        KitSettings::shared().setXmpToolkit(test.setting);
        ETTagStorageWriter writer(ETTagStorageWriter::Settings({storage}));
        writer.write();
        KitSettings::shared().setXmpToolkit(setting);
        EXPECT_TRUE(writer.fileErrors().empty());
        EXPECT_EQ(toolValue(file, "XMP-x:XMPToolkit"), test.toolkit);
        EXPECT_EQ(toolValue(file, test.edited.rawValue()), "edit\n");
    }
}

// An edit of a JPEG whose XMP has an extended part (a phone's HDR data) keeps every value of the part, as an edit by
// the tool itself does: an XMP edit has the tool join the part into the packet it writes, where it fits, and drop the
// marker that named the part; another edit leaves the XMP as it is, the part and its marker too.
TEST(ETTagStorageWriter, AnEditOfAJPEGWithAnExtendedXMPPartKeepsThePartsValues) {
    const struct {
        TagName edited;
        std::string toolArgument;
        bool joinsPart;
    } cases[]{{TagName("XMP", "Label"), "-XMP-xmp:Label=edit", true}, {artist, "-IFD0:Artist=edit", false}};
    // The toolkit text is left out of the listing because the tool puts its own name there when it
    // writes XMP, while the writer keeps the file's text. The two results would differ in that one
    // tag.
    const auto xmp = [](const std::filesystem::path& path) {
        return testsupport::exiftool({"-a", "-G1", "-s", "-XMP:all", "--XMP-x:XMPToolkit", path.string()});
    };
    const auto partValue = [](const std::filesystem::path& path) {
        return testsupport::exiftool({"-b", "-XMP-GCamera:HdrPlusMakernote", path.string()});
    };
    const auto google = testsupport::readFile(testsupport::sharedFixture("carried/Google.jpg"));
    // Both copies start from the same bytes. One is edited by the writer and one by the bare tool,
    // so the tool's own result serves as the expected one and need not be spelled out.
    for (const auto& [edited, toolArgument, joinsPart] : cases) {
        SCOPED_TRACE(edited.rawValue());
        testsupport::TempDir dir;
        const auto file = dir.write("edited.jpg", google);
        const auto byTool = dir.write("tool.jpg", google);
        // Taken before the save, since an XMP edit makes the marker go. Together with the size
        // check below it makes sure that the fixture has an extended part; without one the later
        // comparisons would pass on empty texts.
        const auto marker = toolValue(file, "XMP-xmpNote:HasExtendedXMP");
        ASSERT_NE(marker, "");
        const auto part = partValue(file);
        ASSERT_GT(part.size(), 30000u);

        auto storage = readOne(file);
        ASSERT_TRUE(storage.setValue("edit", edited));
        ETTagStorageWriter writer(ETTagStorageWriter::Settings({storage}));
        writer.write();
        EXPECT_TRUE(writer.fileErrors().empty());
        testsupport::exiftool({"-q", "-overwrite_original", toolArgument, byTool.string()});

        EXPECT_EQ(partValue(file), part);
        EXPECT_EQ(toolValue(file, "XMP-xmpNote:HasExtendedXMP"), joinsPart ? "" : marker);
        EXPECT_EQ(xmp(file), xmp(byTool));
    }
}

TEST(ETTagStorageWriter, APNGKeepsItsEXIFAndXMPInTheBlocksItHas) {
    testsupport::TempDir dir;
    const auto exif = dir / "camera.exif";
    testsupport::exiftool(
        {"-q", "-EXIF:Make=Cam", "-EXIF:XResolution=300", "-EXIF:YResolution=300", "-o", exif.string()});
    const auto xmp = dir / "camera.xmp";
    testsupport::exiftool({"-q", "-XMP:Title=old", "-o", xmp.string()});
    // The letters "Exif" and two NUL bytes stand before the EXIF data in such a profile. The
    // length 6 is passed because a string built from the literal alone would end at the first NUL.
    const auto exifChunk =
        testsupport::rawProfileChunk("exif", std::string("Exif\0\0", 6) + testsupport::readFile(exif));
    const auto xmpChunk = testsupport::rawProfileChunk("xmp", testsupport::readFile(xmp));
    const auto profiled = dir.write("profiled.png", testsupport::tinyPng(exifChunk + xmpChunk));
    const auto plain = dir.write("plain.png", testsupport::tinyPng());
    ASSERT_EQ(toolValue(profiled, "EXIF:XResolution"), "300\n");
    ASSERT_EQ(toolValue(profiled, "XMP:Title"), "old\n");

    std::vector<TagStorage> storages;
    for (const auto& file : {profiled, plain}) {
        storages.push_back(readOne(file));
        ASSERT_TRUE(storages.back().setValue("me", artist));
        ASSERT_TRUE(storages.back().setValue("new", TagName("XMP", "Label")));
    }
    // The braces matter: with parentheses around Settings(storages) the line would declare a
    // function named writer with a parameter named storages, and no writer would be made.
    ETTagStorageWriter writer{ETTagStorageWriter::Settings(storages)};
    writer.write();
    EXPECT_TRUE(writer.fileErrors().empty());

    const auto bytes = testsupport::readFile(profiled);
    // The raw file is searched for the chunk types that the tool uses for new blocks, eXIf for
    // EXIF and iTXt for XMP. The profiled file keeps both in profile chunks, so finding either
    // type would mean that the metadata is now there twice.
    EXPECT_EQ(bytes.find("eXIf"), std::string::npos) << "no second EXIF block";
    EXPECT_EQ(bytes.find("iTXt"), std::string::npos) << "no second XMP block";
    for (const auto& [tag, value] : std::vector<std::pair<std::string, std::string>>{{"EXIF:Artist", "me"},
                                                                                     {"EXIF:XResolution", "300"},
                                                                                     {"EXIF:Make", "Cam"},
                                                                                     {"XMP:Label", "new"},
                                                                                     {"XMP:Title", "old"}})
        EXPECT_EQ(toolValue(profiled, tag), value + "\n") << tag;
    const auto made = testsupport::readFile(plain);
    EXPECT_NE(made.find("eXIf"), std::string::npos) << "a PNG without blocks gets new ones";
    EXPECT_NE(made.find("iTXt"), std::string::npos);
    EXPECT_EQ(toolValue(plain, "EXIF:Artist"), "me\n");
}

TEST(ETTagStorageWriter, AFolderStorageWritesEveryMatchingFile) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "folder/sub");
    const auto top = storagetest::richJpeg(dir, "folder/top.jpg");
    const auto nested = storagetest::richJpeg(dir, "folder/sub/nested.jpg");
    const auto other = storagetest::richJpeg(dir, "folder/other.jpeg");

    // With no filter and no recursion, the files directly in the folder are written, other.jpeg
    // included, and the one in "sub" is left alone.
    TagStorage flat(source(dir / "folder"));
    flat.setValue("flat", artist);
    ETTagStorageWriter(ETTagStorageWriter::Settings({flat})).write();
    EXPECT_EQ(toolValue(top, "EXIF:Artist"), "flat\n");
    EXPECT_EQ(toolValue(other, "EXIF:Artist"), "flat\n");
    EXPECT_EQ(toolValue(nested, "EXIF:Artist"), "me\n");

    TagStorage deep(source(dir / "folder"));
    deep.setRecurseSubfolders(true);
    deep.setFilePathFilter(ETPathFilter::suffix({"jpg"}));
    deep.setValue("deep", artist);
    deep.setValue(TagValueClear(), copyright);
    ETTagStorageWriter(ETTagStorageWriter::Settings({deep})).write();
    EXPECT_EQ(toolValue(top, "EXIF:Artist"), "deep\n");
    EXPECT_EQ(toolValue(nested, "EXIF:Artist"), "deep\n");
    EXPECT_EQ(toolValue(nested, "EXIF:Copyright"), "");
    EXPECT_EQ(toolValue(other, "EXIF:Artist"), "flat\n");
    EXPECT_EQ(toolValue(other, "EXIF:Copyright"), "old\n");
}

TEST(ETTagStorageWriter, AFolderSuffixWithALeadingDotNamesTheSameFilesToTheToolAndToTheFileSystem) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "folder");
    // photo.JPG has to match ".jpg" in spite of both the dot and the upper case, while other.jpeg
    // must not match.
    const auto jpeg = storagetest::richJpeg(dir, "folder/photo.JPG");
    const auto other = storagetest::richJpeg(dir, "folder/other.jpeg");

    TagStorage folder(source(dir / "folder"));
    folder.setFilePathFilter(ETPathFilter::suffix({".jpg"}));
    folder.setValue("dotted", artist);
    // User tags are written through the file system and not by the tool, so the filter is applied
    // in two places. Both have to pick the same files, or photo.JPG would get its artist without
    // its tag.
    folder.setValue("red", TagName("File", "MDItemUserTags"));
    ETTagStorageWriter(ETTagStorageWriter::Settings({folder})).write();
    EXPECT_EQ(toolValue(jpeg, "EXIF:Artist"), "dotted\n");
    EXPECT_EQ(readOne(jpeg).originalValue(TagName("File", "MDItemUserTags")), "red") << "the file tag as well";
    EXPECT_EQ(toolValue(other, "EXIF:Artist"), "me\n");
    EXPECT_EQ(readOne(other).originalValue(TagName("File", "MDItemUserTags")).value_or(""), "");
}

TEST(ETTagStorageWriter, ARefusedWriteIsReportedForItsFileOnly) {
    testsupport::TempDir dir;
    const auto good = storagetest::richJpeg(dir, "good.jpg");
    const auto bad = dir.write("bad.jpg", "not an image\n");
    const auto untouched = storagetest::richJpeg(dir, "untouched.jpg");
    auto goodStorage = readOne(good);
    goodStorage.setValue("saved", artist);
    // Built from the path, since bad.jpg is no image to read. The storage holds just the edit, and
    // the refusal comes from the tool when it tries to write.
    TagStorage badStorage(source(bad));
    badStorage.setValue("lost", artist);
    // A storage without edits in the middle of the batch must cause no error; the count of one
    // below confirms it.
    auto plain = readOne(untouched);

    ETTagStorageWriter writer(ETTagStorageWriter::Settings({badStorage, plain, goodStorage}));
    // The exception says that some file failed, not that nothing was written: good.jpg stands last
    // in the batch and is saved all the same.
    EXPECT_THROW(writer.write(), ETError);
    const auto errors = writer.fileErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.at(bad).find("Not a valid JPG"), std::string::npos);
    EXPECT_EQ(toolValue(good, "EXIF:Artist"), "saved\n");
}

TEST(ETTagStorageWriter, AFileTheToolCouldWriteOnlyByCuttingItStaysAsItWasWithItsError) {
    struct Case {
        std::string name;
        std::string bytes;
        std::string reason;
    };
    // With minor errors ignored the tool says it wrote each: the bare HEIC holds none of the values, the other one
    // loses its "meta" box and the values, the MP4 keeps the title but loses its last bytes.
    const std::vector<Case> cases = {
        {"bare.heic", testsupport::bareHeic(), "does not hold what ExifTool was given (EXIF:Artist, XMP:Title) - "},
        {"cut.heic", testsupport::oversizedMetaHeic(), "Deleted garbage at end of file (76 bytes) - "},
        {"tail.mp4", testsupport::mp4WithGarbageAtTheEnd(), "Deleted garbage at end of file (48 bytes) - "},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.name);
        testsupport::TempDir dir;
        const auto good = storagetest::richJpeg(dir, "good.jpg");
        const auto bad = dir.write(fault.name, fault.bytes);
        auto goodStorage = readOne(good);
        goodStorage.setValue("saved", artist);
        auto badStorage = readOne(bad);
        badStorage.setValue("lost", artist);
        badStorage.setValue("lost", TagName("XMP", "Title"));

        ETTagStorageWriter::Settings settings({badStorage, goodStorage});
        // Ignoring minor errors lets the tool go on where it would otherwise refuse, so the loss
        // has to be noticed after the write. The damaged file must then have its old bytes, while
        // the good file of the same batch keeps its new ones.
        settings.ignoreMinorErrors = true;
        settings.checksWrittenValues = true;
        ETTagStorageWriter writer(std::move(settings));
        EXPECT_THROW(writer.write(), ETError);
        const auto errors = writer.fileErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.at(bad).find(fault.reason + bad.string()), std::string::npos) << errors.at(bad);
        EXPECT_EQ(testsupport::readFile(bad), fault.bytes);
        EXPECT_EQ(writer.savedURLs(), std::vector<std::filesystem::path>{good});
        EXPECT_EQ(toolValue(good, "EXIF:Artist"), "saved\n");
        // Two entries, the good file and the bad one: the refused write leaves no copy, backup or
        // lock in the folder.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
    }
}

/// A text typed into a tag, and the part of the error that fails its file; none where the file is saved.
struct CheckedWrite {
    std::string tag;
    std::string text;
    // Ends in " - ", because the file's path is appended to it before the search in the message.
    std::string error;
};

/// Writes the text into a read of the file with the read-back on: the file is saved, or fails with its error naming it,
/// the tag among the values it does not hold, and stays byte for byte.
void expectSavedOrRefused(const std::filesystem::path& file, const CheckedWrite& test) {
    SCOPED_TRACE(test.tag + " " + test.text);
    const auto before = testsupport::readFile(file);
    auto storage = readOne(file);
    storage.setValue(test.text, *TagNameFromRaw(test.tag));

    ETTagStorageWriter::Settings settings({storage});
    settings.checksWrittenValues = true;
    ETTagStorageWriter writer(std::move(settings));
    if (test.error.empty()) {
        EXPECT_NO_THROW(writer.write());
        EXPECT_EQ(writer.savedURLs(), std::vector<std::filesystem::path>{file});
        return;
    }
    EXPECT_THROW(writer.write(), ETError);
    ASSERT_EQ(writer.fileErrors().size(), 1u);
    EXPECT_NE(writer.fileErrors().at(file).find(test.error + file.string()), std::string::npos)
        << writer.fileErrors().at(file);
    // unheldValues gives the failed tags as names, so a caller need not parse the message; here it
    // must hold the one edited tag and no other.
    EXPECT_EQ(writer.unheldValues().at(file), std::vector<TagName>{*TagNameFromRaw(test.tag)});
    EXPECT_EQ(testsupport::readFile(file), before);
}

// The read-back compares numbers with the text the storage holds: a value the tool stored otherwise fails the file,
// which stays as it was, and so does a text that is no number, which the tool did not write; a rational or a float of
// the written number, or a run of numbers, is the same value.
TEST(ETTagStorageWriter, AFileHoldingOtherNumbersThanWrittenStaysAsItWasWithItsError) {
    // EXIF keeps a latitude without its sign, which belongs in GPSLatitudeRef, so -46.5 would read
    // back as 46.5, another number. "1/3" on the other hand is stored as a fraction and reads back
    // as a decimal of the same number, which is accepted.
    const std::vector<CheckedWrite> cases = {
        {"EXIF:GPSLatitude", "-46.5", "would hold other numbers than those given (EXIF:GPSLatitude -46.5 as 46.5) - "},
        // An integer tag takes a decimal, which the tool rounds.
        {"EXIF:FocalLengthIn35mmFormat", "2.5",
         "would hold other numbers than those given (EXIF:FocalLengthIn35mmFormat 2.5 as 3) - "},
        {"EXIF:GPSLatitude", "abc", "Not written, the file would read EXIF:GPSLatitude as \"48.85837\" for \"abc\" - "},
        {"EXIF:ExposureTime", "1/3", ""},
        {"EXIF:BrightnessValue", "0.002264119004", ""},
        {"EXIF:SubjectArea", "2015 1511 2217 1330", ""},
        {"EXIF:AsShotNeutral", "0.4713 1 0.6352", ""},
    };
    for (const auto& test : cases) {
        testsupport::TempDir dir;
        expectSavedOrRefused(storagetest::richJpeg(dir, "photo.jpg"), test);
    }
}

// A value the tool does not write, whatever the tag's type, fails the file with its error: the file still holds its own
// value, or the tool made a number of a text that is none; the same value in another form is written.
TEST(ETTagStorageWriter, AValueTheToolDidNotWriteFailsTheFileWhateverTheTagsType) {
    // Contrast shows why the text must be compared and not just the presence of a value: the tool
    // takes "abc" for a hexadecimal number and stores 10*256 + 11*16 + 12 = 2748. "False" in the
    // accepted cases may come back in another spelling, since it is the same truth value.
    const std::vector<CheckedWrite> cases = {
        {"XMP:Marked", "maybe", R"(Not written, the file would read XMP:Marked as "true" for "maybe" - )"},
        {"XMP:Rating", "abc", R"(Not written, the file would read XMP:Rating as "3" for "abc" - )"},
        {"IPTC:Urgency", "abc", R"(Not written, the file would read IPTC:Urgency as "5" for "abc" - )"},
        {"EXIF:Contrast", "abc", R"(Not written, the file would read EXIF:Contrast as "2748" for "abc" - )"},
        {"XMP:Marked", "False", ""},
        {"XMP:Rating", "4", ""},
        {"IPTC:Urgency", "7", ""},
        {"EXIF:Contrast", "2", ""},
    };
    for (const auto& test : cases) {
        testsupport::TempDir dir;
        const auto file = storagetest::richJpeg(dir, "photo.jpg");
        // These starting values are what the refusals quote: the tool skips "maybe" for Marked, so
        // the file would still read "true", and likewise 3 for Rating and 5 for Urgency. Contrast
        // differs, as its 1 would be replaced by the number made of the text. The "#" marks that 1
        // as the raw number.
        testsupport::exiftool({"-q", "-overwrite_original", "-XMP-xmpRights:Marked=True", "-XMP:Rating=3",
                               "-IPTC:Urgency=5", "-EXIF:Contrast#=1", file.string()});
        expectSavedOrRefused(file, test);
    }
}

// The tool keeps one value of an XMP tag the file holds more than once (the first: a read shows the last) when it
// writes the XMP again: an edit of another XMP value fails the file, which stays as it was, unless every copy stays.
TEST(ETTagStorageWriter, AnXMPTagHeldMoreThanOnceKeepsEveryCopyThroughAnotherEditOrFailsItsFile) {
    using storagetest::dcNamespace;
    using storagetest::photoshopNamespace;
    using storagetest::xmpDescription;
    using storagetest::xmpPacket;
    const auto cityOf = [](const std::string& name) { return "<photoshop:City>" + name + "</photoshop:City>"; };
    const auto subject = [](const std::string& items) {
        return "<dc:subject><rdf:Bag>" + items + "</rdf:Bag></dc:subject>";
    };
    const auto paris = xmpDescription(photoshopNamespace, cityOf("Paris"));
    const auto lyon = xmpDescription(photoshopNamespace, cityOf("Lyon"));
    // The same 32 digits stand in the main packet's HasExtendedXMP and in the extended segment.
    // That match is what ties the part to the packet, so Lyon counts as a second City of the file.
    const std::string guid = "0123456789ABCDEF0123456789ABCDEF";
    const auto directoryItem = [](const std::string& semantic) {
        return "<rdf:li rdf:parseType=\"Resource\"><Container:Item Item:Mime=\"image/jpeg\" Item:Semantic=\"" +
               semantic + "\"/></rdf:li>";
    };
    const std::string container = R"(xmlns:Container="http://ns.google.com/photos/1.0/container/" )"
                                  R"(xmlns:Item="http://ns.google.com/photos/1.0/container/item/")";
    struct Case {
        std::string name;
        /// The packet ExifTool writes, and the segments before it.
        std::string packet;
        std::string before;
        /// The tag whose copies are looked at, with its values.
        std::string copies;
        std::vector<std::string> held;
        /// Why the file is not saved; empty where it is.
        std::string error;
        // Unless a case says otherwise the title is edited, a tag with no copies of its own, so a
        // lost City would be a side effect of the save. The case that edits City itself names it
        // here.
        TagName edited = xmpTitle;
        /// The copies after a save, where they are not those held.
        std::vector<std::string> after = {};
        bool ignoreMinorErrors = true;
    };
    // What the error says of the values the tool would change.
    const auto keepsOne = [](const std::string& changes) {
        // Puts the changes into the fixed frame of the message. A change gives the tag, the copies
        // held and the single value that would be left; the closing " - " is where the file's path
        // follows in the search.
        return "(" + changes +
               "); edit or clear them to save the file with one value each (the value shown, typed again or "
               "forced, becomes that one value) - ";
    };
    const std::string city = "XMP-photoshop:City";
    const std::vector<std::string> both = {"Paris", "Lyon"};
    const auto cities = keepsOne(R"(XMP-photoshop:City "Paris", "Lyon" would become "Paris")");
    // Both prefixes stand for the same namespace address, and a property is identified by the
    // address and not by the prefix, so ps2:City is a second photoshop:City.
    const auto twoPrefixes =
        paris + xmpDescription(R"(xmlns:ps2="http://ns.adobe.com/photoshop/1.0/")", "<ps2:City>Lyon</ps2:City>");
    const auto extended =
        xmpDescription(photoshopNamespace + R"( xmlns:xmpNote="http://ns.adobe.com/xmp/note/")",
                       cityOf("Paris") + "<xmpNote:HasExtendedXMP>" + guid + "</xmpNote:HasExtendedXMP>");
    const auto twoSubjects = storagetest::xmpSegment(
        xmpPacket(xmpDescription(dcNamespace, subject("<rdf:li>a</rdf:li><rdf:li>b</rdf:li>"))));
    // Two items of one list have the same MIME type. They print as two equal values, like copies
    // of a tag, but they belong to different structures, and the save must go through with both
    // kept.
    const auto directory = xmpDescription(container, "<Container:Directory><rdf:Seq>" + directoryItem("Primary") +
                                                         directoryItem("GainMap") + "</rdf:Seq></Container:Directory>");
    // The two properties share a name and a value but live in different namespaces. They are two
    // tags with one copy each, so the save must not be refused although the reader brings both
    // under the name XMP:CountryCode.
    const auto twoNamespaces = xmpDescription(R"(xmlns:Iptc4xmpCore="http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/" )"
                                              R"(xmlns:photomech="http://ns.camerabits.com/photomechanic/1.0/")",
                                              "<Iptc4xmpCore:CountryCode>COD</Iptc4xmpCore:CountryCode>"
                                              "<photomech:CountryCode>COD</photomech:CountryCode>");
    // clang-format off
    const std::vector<Case> cases = {
        {"a property given twice in a packet", xmpPacket(paris + lyon), "", city, both, cities},
        {"a namespace under two prefixes", xmpPacket(twoPrefixes), "", city, both, cities},
        {"the same value twice", xmpPacket(paris + paris), "", city, {"Paris", "Paris"},
         keepsOne(R"(XMP-photoshop:City "Paris", "Paris" would become "Paris")")},
        {"two packets", xmpPacket(lyon), storagetest::xmpSegment(xmpPacket(paris)), city, both, cities},
        {"a list in each of two packets", xmpPacket(xmpDescription(dcNamespace, subject("<rdf:li>c</rdf:li>"))),
         twoSubjects, "XMP-dc:Subject", {"a, b", "c"}, keepsOne(R"(XMP-dc:Subject "a,b", "c" would become "a,b")")},
        {"a packet and its extended part", xmpPacket(extended), storagetest::extendedXMPSegment(guid, xmpPacket(lyon)),
         city, both, cities},
        // The toolkit text the file reads is written again, over the other packet's.
        {"two toolkit texts", xmpPacket(lyon, "Tool B"), storagetest::xmpSegment(xmpPacket(paris, "Tool A")),
         "XMP-x:XMPToolkit", {"Tool A", "Tool B"},
         keepsOne(R"(XMP-photoshop:City "Paris", "Lyon" would become "Paris", )"
                  R"(XMP-x:XMPToolkit "Tool A", "Tool B" would become "Tool B")")},
        // Without -m the tool refuses the packet with a minor error.
        {"a property given twice, minor errors not ignored", xmpPacket(paris + lyon), "", city, both,
         "does not hold what ExifTool was given (XMP:Title) - ", xmpTitle, {}, false},
        {"the tag held twice is the one edited", xmpPacket(paris + lyon), "", city, both, "", TagName("XMP", "City"),
         {"edited"}},
        {"the items of a list of structures", xmpPacket(directory), "", "XMP-Container:DirectoryItemMime",
         {"image/jpeg", "image/jpeg"}, ""},
        {"a tag in two namespaces", xmpPacket(twoNamespaces), "", "XMP-photomech:CountryCode", {"COD"}, ""},
    };
    // clang-format on
    // In order of value: which copy the tool lists first depends on where each packet is.
    const auto copiesOf = [](const std::filesystem::path& file, const std::string& tag) {
        std::vector<std::string> values;
        // -a makes the tool print duplicates too, a line for each copy. A list stays on one line,
        // which is why two lists show as "a, b" and "c".
        std::istringstream lines(testsupport::exiftool({"-a", "-s3", "-" + tag, file.string()}));
        for (std::string line; std::getline(lines, line);)
            values.push_back(line);
        std::sort(values.begin(), values.end());
        return values;
    };
    const auto sorted = [](std::vector<std::string> values) {
        std::sort(values.begin(), values.end());
        return values;
    };
    // One write of every file, and one of the file whose minor errors are not ignored.
    testsupport::TempDir dir;
    // files, bytes and sources run parallel to cases: the entry at an index belongs to the case at
    // that index, and the file name holds the same number.
    std::vector<std::filesystem::path> files;
    std::vector<std::string> bytes;
    std::vector<TagStorageSource> sources;
    for (size_t index = 0; index < cases.size(); ++index) {
        const auto& test = cases[index];
        SCOPED_TRACE(test.name);
        files.push_back(
            storagetest::jpegWithXMP(dir, "photo" + std::to_string(index) + ".jpg", test.packet, test.before));
        bytes.push_back(testsupport::readFile(files.back()));
        // The copies are checked before the edit as well. If a fixture held one copy where two are
        // meant, the case would no longer test what its name says.
        ASSERT_EQ(copiesOf(files.back(), test.copies), sorted(test.held));
        sources.push_back(source(files.back()));
    }
    auto read = storagetest::read(sources);
    // ignoreMinorErrors belongs to a writer and not to a storage, so the storages are grouped by
    // it: ten cases share one write, and the case that has it off gets a write of its own.
    std::map<bool, std::vector<TagStorage>> storages;
    for (size_t index = 0; index < cases.size(); ++index) {
        auto& storage = read.at(files[index]);
        ASSERT_TRUE(storage.setValue("edited", cases[index].edited)) << cases[index].name;
        // The storage can be moved out of the map, as each file belongs to one case and its entry
        // is not used again.
        storages[cases[index].ignoreMinorErrors].push_back(std::move(storage));
    }
    TagStorageWriter::FileErrors errors;
    std::vector<std::filesystem::path> saved;
    for (auto& [ignoreMinorErrors, written] : storages) {
        ETTagStorageWriter::Settings settings(std::move(written));
        settings.checksWrittenValues = true;
        settings.ignoreMinorErrors = ignoreMinorErrors;
        ETTagStorageWriter writer(std::move(settings));
        // Both batches contain a file that is refused, so both writes must throw, also the one
        // that saves some of its files.
        EXPECT_THROW(writer.write(), ETError);
        // merge takes over the entries whose key is new. No file is in both batches, so none is
        // left behind.
        errors.merge(writer.fileErrors());
        const auto urls = writer.savedURLs();
        saved.insert(saved.end(), urls.begin(), urls.end());
    }
    for (size_t index = 0; index < cases.size(); ++index) {
        const auto& test = cases[index];
        const auto& file = files[index];
        SCOPED_TRACE(test.name);
        // Checked for saved and refused files alike: the copies must be those held before, except
        // where the edited tag itself had two and now has the one value that was typed.
        EXPECT_EQ(copiesOf(file, test.copies), sorted(test.after.empty() ? test.held : test.after));
        const bool isSaved = std::find(saved.begin(), saved.end(), file) != saved.end();
        if (test.error.empty()) {
            EXPECT_TRUE(isSaved);
            EXPECT_FALSE(errors.contains(file)) << errors[file];
            continue;
        }
        EXPECT_FALSE(isSaved);
        // operator[] yields an empty text for a file without an error, so a missing refusal shows
        // as a failed search and not as an exception.
        EXPECT_NE(errors[file].find(test.error + file.string()), std::string::npos) << errors[file];
        EXPECT_TRUE(testsupport::readFile(file) == bytes[index]);
    }
}

TEST(ETTagStorageWriter, FileDatesAndTagsGoThroughTheFileSystem) {
    // The dates typed here carry no zone and are taken as local time. In UTC, 2020:09:13 12:26:40
    // is the Unix time 1600000000 that is expected below.
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto file = storagetest::richJpeg(dir, "photo.jpg");
    auto storage = readOne(file);
    storage.setValue("2020:09:13 12:26:40", TagName("File", "FileModifyDate"));
    // The blank after the comma must not become part of the second tag: the file gets "red" and
    // "Work", and a read joins them as "red,Work".
    storage.setValue("red, Work", TagName("File", "MDItemUserTags"));
    ETTagStorageWriter(ETTagStorageWriter::Settings({storage})).write();
    FinderResources back;
    back.read(file);
    EXPECT_EQ(back.modifyDate->unixTime(), 1600000000);
    EXPECT_EQ(back.finderTags, (std::vector<std::string>{"red", "Work"}));
    EXPECT_EQ(readOne(file).originalValue(TagName("File", "MDItemUserTags")), "red,Work");

    storage = readOne(file);
    // The editing rules would not take a creation date where it cannot be set, so it is forced in.
    // The writer must then fail the file as a whole: the tag "blue" could have been written by
    // itself, but the old tags have to stay.
    storage.unsafeSetValue("2001:01:01 00:00:00", TagName("File", "FileCreateDate"));
    storage.setValue("blue", TagName("File", "MDItemUserTags"));
    ETTagStorageWriter writer(ETTagStorageWriter::Settings({storage}));
    EXPECT_THROW(writer.write(), ETError);
    EXPECT_NE(writer.fileErrors().at(file).find("creation date"), std::string::npos);
    back.read(file);
    EXPECT_EQ(back.finderTags, (std::vector<std::string>{"red", "Work"})) << "a failed save writes nothing";
}

TEST(ETTagStorageWriter, AModificationDatePastTheFileSystemsRangeFailsItsFile) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto file = storagetest::richJpeg(dir, "photo.jpg");
    const auto probe = dir.write("probe", "x");
    const struct timespec in9999[2] = {{0, UTIME_OMIT}, {253370000000, 0}};
    struct stat status {};
    // The test goes on just where the call succeeds but another date is stored, as by a file
    // system that cuts dates to its range. It is skipped where the probe fails, and where the date
    // is kept, since a date this late would then not be refused.
    if (utimensat(AT_FDCWD, probe.c_str(), in9999, 0) != 0 || stat(probe.c_str(), &status) != 0 ||
        status.st_mtime == in9999[1].tv_sec)
        GTEST_SKIP() << "this file system holds the year 9999";
    auto storage = readOne(file);
    const auto bytes = testsupport::readFile(file);
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    // This date cannot be stored, while the artist below could be. The save has to refuse both
    // together, so the bytes and the date of the file are compared with those taken before.
    storage.setValue("9999:02:03 12:00:00", TagName("File", "FileModifyDate"));
    storage.setValue("saved", TagName("EXIF", "Artist"));
    ETTagStorageWriter writer(ETTagStorageWriter::Settings({storage}));
    EXPECT_THROW(writer.write(), ETError);
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(testsupport::readFile(file), bytes) << "a failed save writes nothing";
    EXPECT_EQ(after.st_mtime, before.st_mtime);
    ASSERT_EQ(writer.fileErrors().count(file), 1u);
    const std::string error = writer.fileErrors().at(file);
    EXPECT_NE(error.find("The File Modification Date 9999-02-03 12:00:00 +0000 is past what the file system holds"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_TRUE(writer.savedURLs().empty()) << "never reported saved";
}

TEST(ETTagStorageWriter, NothingToWriteStartsNoTool) {
    testsupport::TempDir dir;
    int calls = 0;
    ETTagStorageWriter::Settings settings({});
    // One counter takes all three callbacks, so the 4 expected below is the sum of start, progress
    // and end calls. Even a writer without storages has to report them, or a caller waiting for
    // the end would wait in vain.
    settings.onStartHandler = settings.onProgressHandler =
        settings.onEndHandler = [&](ETTagStorageWriter&) { ++calls; };
    ETTagStorageWriter(settings).write();
    EXPECT_EQ(calls, 4);

    TagStorage missing(source(dir / "missing.jpg"));
    // The storage was not read and holds no artist, so clearing it leaves nothing to write. The
    // file is not touched, and its absence raises no error.
    missing.setValue(TagValueClear(), artist);
    EXPECT_NO_THROW(ETTagStorageWriter(ETTagStorageWriter::Settings({missing})).write());
}

TEST(ETTagStorageWriter, DatesReadWithAZoneAreWrittenBackInThatZone) {
    // Tokyo is nine hours ahead of UTC and matches none of the offsets below. A date turned into
    // local time on the way would show at once: 10:34:56Z would come back as 19:34:56.
    storagetest::ScopedTimeZone zone("Asia/Tokyo");
    const std::pair<std::string, std::string> dates[] = {
        {"XMP:CreateDate", "2021:05:03 10:34:56Z"},
        {"XMP:ModifyDate", "2021:05:03 10:34:56+02:00"},
        {"XMP:DateCreated", "2021:05:03 23:30:00-05:30"},
        {"XMP:MetadataDate", "2021:05:03 10:34:56"},
    };
    testsupport::TempDir dir;
    const auto original = dir.write("zoned.jpg", testsupport::tinyJpeg());
    const auto copy = dir.write("copy.jpg", testsupport::tinyJpeg());
    std::vector<std::string> arguments{"-q", "-overwrite_original"};
    for (const auto& [tag, value] : dates)
        arguments.push_back("-" + tag + "=" + value);
    arguments.push_back(original.string());
    testsupport::exiftool(arguments);

    auto read = readOne(original);
    auto target = readOne(copy);
    for (const auto& [tag, value] : dates) {
        const auto name = *TagNameFromRaw(tag);
        EXPECT_EQ(read.originalValue(name), value) << tag;
        // The original's dates are typed in again unchanged, and the copy gets them as new values.
        // Both files must end up with the zones as first written, and the one date without a zone
        // must not be given one.
        read.setValue(value, name);
        EXPECT_TRUE(target.setValue(read.originalValue(name).value_or(""), name)) << tag;
    }
    // Typing in the same dates may leave nothing to write, so this edit makes sure that the
    // original goes through a save too.
    ASSERT_TRUE(read.setValue("me", artist));
    ETTagStorageWriter writer(ETTagStorageWriter::Settings({read, target}));
    writer.write();
    EXPECT_TRUE(writer.fileErrors().empty());

    for (const auto& file : {original, copy}) {
        const auto json = nlohmann::json::parse(testsupport::exiftool({"-j", "-G", "-XMP:all", file.string()}));
        for (const auto& [tag, value] : dates)
            EXPECT_EQ(json[0].value(tag, "(absent)"), value) << file.filename() << " " << tag;
    }
}

namespace {

/// The tags of the file as the tool prints them, binary values as they are ("-b").
nlohmann::json toolTags(const std::filesystem::path& file, const std::vector<std::string>& tags) {
    std::vector<std::string> arguments{"-j", "-G", "-b"};
    for (const auto& tag : tags)
        arguments.push_back("-" + tag);
    arguments.push_back(file.string());
    // The output is an array with an object per file, so at(0) is the one asked for. A tag that
    // the file lacks has no member in it, which callers test with count or contains.
    return nlohmann::json::parse(testsupport::exiftool(arguments)).at(0);
}

/// Runs the real tool for every job while it lives, keeping each job's arguments and the JSON files it imports.
class PassingRecorder {
public:
    PassingRecorder()
        : replacement_([this](const ETInput& input) {
            jobs.push_back(input.arguments);
            // The import files are read before the job runs, as the writer removes them when it is
            // done and a kept path would lead nowhere. substr(6) skips the six characters of
            // "-json=".
            for (const auto& argument : input.arguments)
                if (argument.starts_with("-json="))
                    imported.push_back(nlohmann::json::parse(testsupport::readFile(argument.substr(6))));
            return ETProcess::runOnce(input);
        }) {}

    std::vector<std::vector<std::string>> jobs;
    std::vector<nlohmann::json> imported;

private:
    // Declared after the two vectors, so it is destroyed before them and the recording ends while
    // they still exist. The function it holds captures this, so a recorder has to stay where it
    // was made.
    ToolJobRunner::Replacement replacement_;
};

size_t argumentCount(const std::vector<std::string>& arguments, const std::string& argument) {
    return static_cast<size_t>(std::count(arguments.begin(), arguments.end(), argument));
}

} // namespace

TEST(ETTagStorageWriter, TextsReachTheFileAsTyped) {
    testsupport::TempDir dir;
    const auto file = dir.write("typed.jpg", testsupport::tinyJpeg());
    const auto other = dir.write("other.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:Label=old", file.string()});
    // 1,048,576 characters, far more than the 128 KiB that Linux allows for a single argument.
    // Such a text can reach the tool through a file, but not on its command line.
    const std::string large(1 << 20, 'x');
    // Several of these texts could mean something else on the way to the file: "-" a deletion,
    // "base64:" an encoding, and "$", "@" or "%" a variable or a format. Blanks at the ends could
    // be trimmed, and a text made of blanks taken for an empty one.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"XMP:Title", "-"},
        {"XMP:Description", "   "},
        {"XMP:Creator", "base64:SGVsbG8h"},
        {"IPTC:ObjectName", "-"},
        {"IPTC:Headline", "  blanks around  "},
        {"XMP:Instructions", large},
        {"XMP:Nickname", "$x @y %d"},
    };
    auto storage = readOne(file);
    for (const auto& [tag, text] : texts)
        ASSERT_TRUE(storage.setValue(text, *TagNameFromRaw(tag))) << tag;
    ASSERT_TRUE(storage.setValue(TagValueClear(), TagName("XMP", "Label")));
    // A text that is not UTF-8 fails its own file, naming the tag; the rest of the batch is written.
    TagStorage latin(source(other));
    // 0xE9 is é in Latin 1 but an unfinished sequence in UTF-8. setValue takes it; the refusal
    // comes at the write, where the JSON for the tool has to be valid UTF-8.
    ASSERT_TRUE(latin.setValue("caf\xe9", xmpTitle));

    ETTagStorageWriter writer(ETTagStorageWriter::Settings({latin, storage}));
    EXPECT_THROW(writer.write(), ETError);
    const auto errors = writer.fileErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.at(other).find("XMP:Title is not valid UTF-8"), std::string::npos) << errors.at(other);
    EXPECT_EQ(writer.savedURLs(), std::vector<std::filesystem::path>{file});
    EXPECT_EQ(toolTags(other, {"XMP:Title"}).count("XMP:Title"), 0u);

    std::vector<std::string> tags{"XMP:Label"};
    for (const auto& [tag, text] : texts)
        tags.push_back(tag);
    const auto back = toolTags(file, tags);
    for (const auto& [tag, text] : texts) {
        ASSERT_TRUE(back.contains(tag)) << tag;
        EXPECT_EQ(back.at(tag).get<std::string>(), text) << tag;
    }
    EXPECT_FALSE(back.contains("XMP:Label"));

    // A NUL that reached a storage without the editing rules is refused with its tag, and nothing is written.
    auto withNUL = readOne(other);
    // The explicit length keeps the NUL and the "b" after it in the string; built from the literal
    // alone it would be just "a" and there would be nothing to refuse.
    withNUL.unsafeSetValue(std::string("a\0b", 3), xmpTitle);
    ETTagStorageWriter refusing(ETTagStorageWriter::Settings({withNUL}));
    EXPECT_THROW(refusing.write(), ETError);
    EXPECT_NE(refusing.fileErrors().at(other).find("XMP:Title holds a NUL character"), std::string::npos);
    EXPECT_EQ(toolTags(other, {"XMP:Title"}).count("XMP:Title"), 0u);
}

// What a file's read found of the XMP tags it holds more than once needs no tool job before the write. A file another
// program wrote since it was read (the edits going over it as it is now, as Save Anyway has them) is listed before the
// write, and what it holds then decides.
TEST(ETTagStorageWriter, TheXMPCopiesAReadFoundNeedNoListingButAFileWrittenSinceIsListedFirst) {
    using storagetest::photoshopNamespace;
    using storagetest::xmpDescription;
    using storagetest::xmpPacket;
    const auto city = [](const std::string& name) {
        return xmpDescription(photoshopNamespace, "<photoshop:City>" + name + "</photoshop:City>");
    };
    const auto once = xmpPacket(city("Paris"));
    const auto twice = xmpPacket(city("Paris") + city("Lyon"));
    struct Case {
        const char* name;
        std::string read;
        std::optional<std::string> writtenSince;
        /// The listings of XMP copies before the write and after it.
        size_t listedBefore;
        size_t listedAfter;
        bool saved;
    };
    // Read with one City and unchanged, the file needs no listing at all. Read with two, it is
    // listed once after the write, to see what was lost. If the file has changed since, a listing
    // comes first, and what it finds decides: two copies lead to a second listing and a refusal,
    // one copy to a plain save, whatever the read had found.
    const std::vector<Case> cases = {
        {"read holding the tag once", once, std::nullopt, 0, 0, true},
        {"read holding it twice", twice, std::nullopt, 0, 1, false},
        {"given a copy by another program since", once, twice, 1, 1, false},
        {"left with one by another program since", twice, once, 1, 0, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        testsupport::TempDir dir;
        const auto file = storagetest::jpegWithXMP(dir, "photo.jpg", test.read);
        auto storage = readOne(file);
        if (test.writtenSince) {
            // The same path is written again with the other packet, as another program would do
            // it. The version has to differ afterwards, or the case would test an unchanged file.
            ASSERT_EQ(storagetest::jpegWithXMP(dir, "photo.jpg", *test.writtenSince), file);
            ASSERT_NE(platform::FileVersion::of(file), storage.fileVersion());
            // Without this the writer would refuse the file as changed since it was read. The
            // storage still holds what the read found of the copies, but that now belongs to
            // another version than the file's, which is what calls for a new listing.
            storage.setFileVersion(platform::FileVersion::of(file));
        }
        ASSERT_TRUE(storage.setValue("edited", xmpTitle));
        const auto bytes = testsupport::readFile(file);

        ETTagStorageWriter::Settings settings({storage});
        settings.checksWrittenValues = true;
        settings.ignoreMinorErrors = true;
        ETTagStorageWriter writer(std::move(settings));
        // Made after the read, so the recorded jobs are those of the save alone.
        PassingRecorder recorder;
        if (test.saved)
            EXPECT_NO_THROW(writer.write());
        else
            EXPECT_THROW(writer.write(), ETError);

        // The write is the job with "-efile!" among its arguments. It divides the record in two,
        // so that the listings, known by "-XMP:all", can be counted before it and after it.
        const auto write = std::find_if(recorder.jobs.begin(), recorder.jobs.end(),
                                        [](const auto& job) { return argumentCount(job, "-efile!") > 0; });
        ASSERT_NE(write, recorder.jobs.end());
        const auto isListing = [](const auto& job) { return argumentCount(job, "-XMP:all") > 0; };
        EXPECT_EQ(static_cast<size_t>(std::count_if(recorder.jobs.begin(), write, isListing)), test.listedBefore);
        EXPECT_EQ(static_cast<size_t>(std::count_if(write, recorder.jobs.end(), isListing)), test.listedAfter);
        if (test.saved) {
            EXPECT_EQ(writer.savedURLs(), std::vector<std::filesystem::path>{file});
            EXPECT_EQ(toolValue(file, "XMP:Title"), "edited\n");
            continue;
        }
        EXPECT_NE(writer.fileErrors().at(file).find(R"(XMP-photoshop:City "Paris", "Lyon" would become "Paris")"),
                  std::string::npos)
            << writer.fileErrors().at(file);
        EXPECT_TRUE(testsupport::readFile(file) == bytes);
    }
}

TEST(ETTagStorageWriter, FilesOfTheSameOptionsShareOneCommandAndEachCommandItsOwnJSON) {
    testsupport::TempDir dir;
    std::vector<TagStorage> storages;
    // The titles differ but the options do not. As the values travel in the JSON and not among the
    // arguments, all fifty files fit one command.
    for (int i = 0; i < 50; ++i) {
        TagStorage storage(source(dir.write("f" + std::to_string(i) + ".jpg", testsupport::tinyJpeg())));
        storage.setValue("Title " + std::to_string(i), xmpTitle);
        storages.push_back(storage);
    }
    {
        // The recorder lives in this block alone, so its counts cover the first write, and the
        // recorder of the later write starts empty.
        PassingRecorder recorder;
        ETTagStorageWriter writer{ETTagStorageWriter::Settings(storages)};
        writer.write();
        ASSERT_EQ(recorder.jobs.size(), 1u);
        EXPECT_EQ(argumentCount(recorder.jobs[0], "-execute"), 1u);
        ASSERT_EQ(recorder.imported.size(), 1u);
        EXPECT_EQ(recorder.imported[0].size(), 50u);
        EXPECT_EQ(writer.savedURLs().size(), 50u);
    }
    for (const int i : {0, 17, 49})
        EXPECT_EQ(toolValue(dir / ("f" + std::to_string(i) + ".jpg"), "XMP:Title"),
                  "Title " + std::to_string(i) + "\n");

    // Another password and a folder need commands of their own, each reading only its own objects; the files'
    // commands come first.
    std::filesystem::create_directories(dir / "folder");
    const auto inFolder = dir.write("folder/g.jpg", testsupport::tinyJpeg());
    TagStorage folder(source(dir / "folder"));
    folder.setValue("In the folder", artist);
    TagStorage secret(source(dir.write("secret.jpg", testsupport::tinyJpeg()), "pass"));
    secret.setValue("Secret", artist);
    auto first = storages[0];
    first.setValue("Again", artist);
    PassingRecorder recorder;
    // The storages are given in mixed order: a file, the folder, the file with a password, another
    // file. The two plain files must still share a command, which makes three in all.
    ETTagStorageWriter(ETTagStorageWriter::Settings({first, folder, secret, storages[1]})).write();
    ASSERT_EQ(recorder.jobs.size(), 1u);
    EXPECT_EQ(argumentCount(recorder.jobs[0], "-execute"), 3u);
    ASSERT_EQ(recorder.imported.size(), 3u);
    // The imports come in the order of the commands: the two plain files, then the one with a
    // password, then the folder, whose single object has "*" for a path. If a command read
    // another's JSON, that "*" could put the folder's artist into the other files.
    EXPECT_EQ(recorder.imported[0].size(), 2u);
    EXPECT_EQ(recorder.imported[1].size(), 1u);
    EXPECT_EQ(recorder.imported[2], nlohmann::json::parse(R"([{"SourceFile": "*", "EXIF:Artist": "In the folder"}])"));
    EXPECT_EQ(toolValue(inFolder, "EXIF:Artist"), "In the folder\n");
    EXPECT_EQ(toolValue(dir / "secret.jpg", "EXIF:Artist"), "Secret\n");
}

TEST(ETTagStorageWriter, ASaveKeepsModeAttributesDateAndLinks) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto file = storagetest::richJpeg(dir, "photo.jpg");
    // A save that puts a new copy in the file's place gives that copy fresh metadata. Mode,
    // attributes and date are therefore set to values that a new file would not have by itself.
    std::filesystem::permissions(file, std::filesystem::perms(0640));
    ASSERT_TRUE(platform::writeExtendedAttributes(file, {{"user.xdg.tags", "red,blue"}, {"user.note", "kept"}}));
    // The tool keeps the date to the second; the save keeps its fraction too.
    const auto date = std::chrono::floor<std::chrono::seconds>(std::filesystem::file_time_type::clock::now() -
                                                               std::chrono::hours(1000)) +
                      std::chrono::nanoseconds(540314982);
    std::filesystem::last_write_time(file, date);
    const auto target = storagetest::richJpeg(dir, "target.jpg");
    // An hour apart from the other file's date, so a date given back to the wrong file would be
    // noticed.
    std::filesystem::last_write_time(target, date - std::chrono::hours(1));
    std::filesystem::create_symlink("target.jpg", dir / "link.jpg");

    auto storage = readOne(file);
    storage.setValue("after", artist);
    // The save has to follow the link: the photo behind it changes, and link.jpg stays a link with
    // the same text. Putting the new copy at the link's own name would turn it into a plain file
    // and leave target.jpg as it was.
    TagStorage link(source(dir / "link.jpg"));
    link.setValue("through the link", artist);
    ETTagStorageWriter writer(ETTagStorageWriter::Settings({storage, link}));
    writer.write();
    EXPECT_TRUE(writer.fileErrors().empty());
    EXPECT_EQ(writer.savedURLs().size(), 2u);

    EXPECT_EQ(toolValue(file, "EXIF:Artist"), "after\n");
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0640));
    const auto attributes = platform::readExtendedAttributes(file);
    EXPECT_NE(std::find(attributes.begin(), attributes.end(), platform::ExtendedAttribute{"user.xdg.tags", "red,blue"}),
              attributes.end());
    EXPECT_NE(std::find(attributes.begin(), attributes.end(), platform::ExtendedAttribute{"user.note", "kept"}),
              attributes.end());
    // Compared with its full fraction: the 540314982 nanoseconds set above must be there too,
    // although the tool by itself would drop them.
    EXPECT_EQ(std::filesystem::last_write_time(file), date);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.jpg"));
    EXPECT_EQ(std::filesystem::read_symlink(dir / "link.jpg"), "target.jpg");
    EXPECT_EQ(toolValue(target, "EXIF:Artist"), "through the link\n");
    EXPECT_EQ(std::filesystem::last_write_time(target), date - std::chrono::hours(1));

    // Only the file's tags edited: the date stays as it is.
    storage = readOne(file);
    storage.setValue("green", TagName("File", "MDItemUserTags"));
    ETTagStorageWriter tagging(ETTagStorageWriter::Settings({storage}));
    tagging.write();
    EXPECT_TRUE(tagging.fileErrors().empty());
    EXPECT_EQ(std::filesystem::last_write_time(file), date);

    // An edited modification date is the one the file gets.
    storage = readOne(file);
    storage.setValue("2020:09:13 12:26:40", TagName("File", "FileModifyDate"));
    storage.setValue("dated", artist);
    ETTagStorageWriter(ETTagStorageWriter::Settings({storage})).write();
    FinderResources back;
    back.read(file);
    EXPECT_EQ(back.modifyDate->unixTime(), 1600000000);
}

// The read-back after the save reads the new copy, whose times were given back: under "relatime" that read would
// set its access time to now (the time given back is older than the copy's change); the save gives it back again.
TEST(ETTagStorageWriter, ASaveCheckedByReadingKeepsTheAccessTime) {
    testsupport::TempDir dir;
    const auto file = storagetest::richJpeg(dir, "photo.jpg");
    const auto then = std::chrono::system_clock::now() - std::chrono::hours(1000);
    // The first entry is the access time, the second the modification time 60 seconds later. Each
    // has its own nanoseconds, so mixing the two up or rounding one to the second would be seen.
    const struct timespec times[2] = {{std::chrono::system_clock::to_time_t(then), 123456789},
                                      {std::chrono::system_clock::to_time_t(then) + 60, 987654321}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    auto storage = readOne(file);
    // The read moved the access time too: it is set again, as it is when the save starts.
    const struct timespec accessOnly[2] = {times[0], {0, UTIME_OMIT}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), accessOnly, 0), 0);
    storage.setValue("checked", artist);
    ETTagStorageWriter::Settings settings({storage});
    settings.checksWrittenValues = true;
    ETTagStorageWriter writer(std::move(settings));
    writer.write();
    ASSERT_EQ(writer.savedURLs().size(), 1u);
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_atim.tv_sec, times[0].tv_sec);
    EXPECT_EQ(status.st_atim.tv_nsec, times[0].tv_nsec);
    EXPECT_EQ(status.st_mtim.tv_sec, times[1].tv_sec);
    EXPECT_EQ(status.st_mtim.tv_nsec, times[1].tv_nsec);
}

TEST(ETTagStorageWriter, AFolderSaveKeepsTheLinksAndAttributesOfItsFiles) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "folder");
    std::filesystem::create_directories(dir / "elsewhere");
    const auto plain = storagetest::richJpeg(dir, "folder/plain.jpg");
    const auto target = storagetest::richJpeg(dir, "elsewhere/target.jpg");
    // A relative link is resolved from the folder it is in, hence the "..". Its target lies
    // outside the folder being saved, yet it is written through the link and must keep its own
    // date and attributes.
    std::filesystem::create_symlink("../elsewhere/target.jpg", dir / "folder/linked.jpg");
    ASSERT_TRUE(platform::writeExtendedAttributes(plain, {{"user.xdg.tags", "green"}}));
    ASSERT_TRUE(platform::writeExtendedAttributes(target, {{"user.xdg.tags", "blue"}}));
    const auto date = std::chrono::floor<std::chrono::seconds>(std::filesystem::file_time_type::clock::now()) -
                      std::chrono::hours(30) + std::chrono::nanoseconds(123456789);
    std::filesystem::last_write_time(plain, date);
    std::filesystem::last_write_time(target, date);

    TagStorage folder(source(dir / "folder"));
    folder.setValue("folder value", artist);
    ETTagStorageWriter(ETTagStorageWriter::Settings({folder})).write();
    EXPECT_EQ(std::filesystem::last_write_time(plain), date);
    EXPECT_EQ(std::filesystem::last_write_time(target), date);
    EXPECT_EQ(toolValue(plain, "EXIF:Artist"), "folder value\n");
    EXPECT_EQ(toolValue(target, "EXIF:Artist"), "folder value\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "folder/linked.jpg"));
    // The whole list is compared, so an attribute left behind by the save would fail here as well
    // as a missing one.
    EXPECT_EQ(platform::readExtendedAttributes(plain),
              (std::vector<platform::ExtendedAttribute>{{"user.xdg.tags", "green"}}));
    EXPECT_EQ(platform::readExtendedAttributes(target),
              (std::vector<platform::ExtendedAttribute>{{"user.xdg.tags", "blue"}}));
}

// A killed save leaves its lock file unheld beside the file, holding the file's name, and the copy its tool made with
// the record the tool made of it (a second name of the copy): that copy goes, with its record. A copy that no record
// names may be another program's, still being written, also beside a stopped save's lock: the file is left alone,
// named, and the copy stays; in a folder the tool refuses that file itself, and the folder's error names it.
TEST(ETTagStorageWriter, StoppedSavesCopiesGoAnotherProgramsCopyStaysAndItsFileIsRefused) {
    testsupport::TempDir dir;
    const auto file = storagetest::richJpeg(dir, "photo.jpg");
    const auto other = storagetest::richJpeg(dir, "other.jpg");
    const auto unrecorded = storagetest::richJpeg(dir, "unrecorded.jpg");
    std::filesystem::create_directories(dir / "folder");
    const auto inFolder = storagetest::richJpeg(dir, "folder/inside.jpg");
    const auto outsideInFolder = storagetest::richJpeg(dir, "folder/outside.jpg");
    // A stopped save is made of three parts: the tool's copy, a hard link to it as the record, and
    // the lock that names the photo. Both names of the copy must go, since removing one leaves the
    // data under the other.
    const auto stale = dir.write("photo.jpg_exiftool_tmp", "half a copy");
    std::filesystem::create_hard_link(stale, dir / ".photo.jpg.tool-copy");
    dir.write(".photo.jpg.save-lock", "photo.jpg");
    const auto staleInFolder = dir.write("folder/inside.jpg_exiftool_tmp", "half a copy");
    std::filesystem::create_hard_link(staleInFolder, dir / "folder/.inside.jpg.tool-copy");
    dir.write("folder/.inside.jpg.save-lock", "inside.jpg");
    // Here the lock is there but the record is not. The copy cannot be told from one that another
    // program is writing, so it is treated as such.
    const auto unrecordedCopy = dir.write("unrecorded.jpg_exiftool_tmp", "being written");
    dir.write(".unrecorded.jpg.save-lock", "unrecorded.jpg");
    const auto anotherProgramsCopy = dir.write("other.jpg_exiftool_tmp", "being written");
    const auto anotherInFolder = dir.write("folder/outside.jpg_exiftool_tmp", "being written");
    // Files that the clean-up must leave alone: names that merely resemble the tool's, a copy in
    // the folder with no photo to match, and the three copies that may belong to another program.
    const std::vector<std::filesystem::path> others = {
        dir.write("photo.jpg.tmp", "mine"),
        dir.write("photo.jpg_original", "mine"),
        dir.write("folder/alone.jpg_exiftool_tmp", "no file of that name"),
        anotherProgramsCopy,
        anotherInFolder,
        unrecordedCopy};
    const auto otherBytes = testsupport::readFile(other);
    const auto unrecordedBytes = testsupport::readFile(unrecorded);
    const auto outsideBytes = testsupport::readFile(outsideInFolder);

    auto storage = readOne(file);
    storage.setValue("written", artist);
    auto refused = readOne(other);
    refused.setValue("written", artist);
    auto besideUnrecorded = readOne(unrecorded);
    besideUnrecorded.setValue("written", artist);
    TagStorage folder(source(dir / "folder"));
    folder.setValue("written", artist);
    // All four storages go in one write. The refusals of other.jpg, unrecorded.jpg and the
    // folder's outside.jpg must not keep photo.jpg and inside.jpg from being saved.
    ETTagStorageWriter writer(ETTagStorageWriter::Settings({storage, refused, besideUnrecorded, folder}));
    EXPECT_THROW(writer.write(), ETError);
    const auto errors = writer.fileErrors();
    ASSERT_TRUE(errors.contains(unrecorded));
    EXPECT_NE(errors.at(unrecorded)
                  .find("another program may be writing the file (unrecorded.jpg_exiftool_tmp "
                        "stands beside it)"),
              std::string::npos)
        << errors.at(unrecorded);
    EXPECT_EQ(testsupport::readFile(unrecorded), unrecordedBytes);
    ASSERT_TRUE(errors.contains(other));
    EXPECT_EQ(errors.at(other), "Error: Not written, another program may be writing the file (other.jpg_exiftool_tmp "
                                "stands beside it); save it again once that program has ended, or remove "
                                "other.jpg_exiftool_tmp if no program writes the file any more - " +
                                    other.string() + "\n");
    // The folder is a single storage, so an error about outside.jpg is filed under the folder's
    // path, and the text has to name the file it is about.
    ASSERT_TRUE(errors.contains(dir / "folder"));
    EXPECT_NE(errors.at(dir / "folder").find("another program may be writing the file (outside.jpg_exiftool_tmp"),
              std::string::npos)
        << errors.at(dir / "folder");
    EXPECT_FALSE(errors.contains(file));
    EXPECT_EQ(toolValue(file, "EXIF:Artist"), "written\n");
    EXPECT_EQ(toolValue(inFolder, "EXIF:Artist"), "written\n");
    EXPECT_EQ(testsupport::readFile(other), otherBytes);
    EXPECT_EQ(testsupport::readFile(outsideInFolder), outsideBytes);
    for (const auto& gone : {stale, staleInFolder, dir / ".photo.jpg.tool-copy", dir / "folder/.inside.jpg.tool-copy"})
        EXPECT_FALSE(std::filesystem::exists(gone)) << gone;
    for (const auto& kept : others)
        EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
    // The locks are gone in each of these cases: those left by the stopped saves, and those for
    // other.jpg and outside.jpg, whose files were refused. A lock that stayed would look like
    // another stopped save the next time.
    for (const auto& lock :
         {dir / ".photo.jpg.save-lock", dir / "folder/.inside.jpg.save-lock", dir / ".other.jpg.save-lock",
          dir / "folder/.outside.jpg.save-lock", dir / ".unrecorded.jpg.save-lock"})
        EXPECT_FALSE(std::filesystem::exists(lock)) << lock;
}

// The tool's copy of a file of 250 bytes of name would pass the 255 bytes a name takes: the tool writes a short
// second name of the file instead, which then takes the file's name; its messages name the file, and nothing of the
// second name is left.
TEST(ETTagStorageWriter, AFileOfA250ByteNameIsSavedAndNamed) {
    testsupport::TempDir dir;
    // 241 letters and the nine characters of "-good.jpg" make 250; the broken file's name is one
    // shorter. The tool's copy adds the 13 characters of "_exiftool_tmp", which would give 263 and
    // 262, both past the 255 allowed.
    const std::string start(246 - 5, 'a');
    const auto file = dir / (start + "-good.jpg");
    std::filesystem::rename(storagetest::richJpeg(dir, "good.jpg"), file);
    const auto broken = dir.write(start + "-cut.jpg", "not an image\n");
    ASSERT_EQ(file.filename().string().size(), 250u);
    const auto date = std::filesystem::last_write_time(file) - std::chrono::hours(10);
    std::filesystem::last_write_time(file, date);
    auto storage = readOne(file);
    storage.setValue("long", artist);
    TagStorage refused(source(broken));
    refused.setValue("lost", artist);
    ETTagStorageWriter writer(ETTagStorageWriter::Settings({storage, refused}));
    EXPECT_THROW(writer.write(), ETError);
    EXPECT_EQ(writer.savedURLs(), std::vector<std::filesystem::path>{file});
    EXPECT_EQ(toolValue(file, "EXIF:Artist"), "long\n");
    EXPECT_EQ(std::filesystem::last_write_time(file), date);
    const auto errors = writer.fileErrors();
    ASSERT_TRUE(errors.contains(broken));
    EXPECT_NE(errors.at(broken).find("Not a valid JPG"), std::string::npos) << errors.at(broken);
    EXPECT_NE(errors.at(broken).find(broken.string()), std::string::npos) << errors.at(broken);
    // The tool worked under the second name, so its message has to be turned back to the name the
    // user knows. The text "short-name" in it would be the second name showing through.
    EXPECT_EQ(errors.at(broken).find("short-name"), std::string::npos) << errors.at(broken);
    EXPECT_EQ(testsupport::readFile(broken), "not an image\n");
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    // "-cut" sorts before "-good", hence the broken file first. Two entries mean that no second
    // name, copy or lock is left in the folder.
    EXPECT_EQ(entries, (std::vector<std::filesystem::path>{broken, file}));
}

// Three photos on a disk with room for one new copy at a time: the batch writes the first, whose original it keeps
// until it ends, and the others fail for want of room; each is then written again alone, so that all three are saved
// by one save, their bytes whole.
TEST(ETTagStorageWriter, AFileThatFailsForRoomIsWrittenAgainAlone) {
    std::vector<std::string> pictures;
    for (unsigned seed = 1; seed <= 3; ++seed)
        pictures.push_back(tasktest::largeJpeg(seed));
    // The test runs twice. The outer run finds no small file system and starts this same test
    // again inside one; the inner run gets its folder here and does the checks further down. The
    // outer run then just reports how the inner one ended.
    const auto folder = testsupport::SmallFileSystem::folder();
    if (!folder) {
        testsupport::TempDir dir;
        std::size_t bytes = 0;
        for (const auto& picture : pictures)
            bytes += picture.size();
        // Room for the three pictures plus 1.3 times the first. With pictures of 1,000,000 bytes
        // each that is 4,300,000: one new copy fits with 300,000 bytes to spare, a second does not
        // while the first original is still kept. The multiplication comes before the division, so
        // the integer arithmetic does not lose the 0.3.
        const auto status =
            testsupport::SmallFileSystem::runCurrentTest(dir / "small", bytes + pictures.front().size() * 13 / 10);
        // No status means that the small file system could not be made, which is a reason to skip.
        // A status is the exit code of the inner run, and 0 says that its checks passed.
        if (!status)
            GTEST_SKIP() << "no private tmpfs can be made here";
        EXPECT_EQ(*status, 0);
        return;
    }
    std::vector<TagStorage> storages;
    std::vector<std::filesystem::path> files;
    for (size_t index = 0; index < pictures.size(); ++index) {
        files.push_back(*folder / ("photo" + std::to_string(index) + ".jpg"));
        // The temporary stream is closed at the end of this statement, so the whole picture is on
        // disk before the next line reads it.
        std::ofstream(files.back(), std::ios::binary) << pictures[index];
        storages.push_back(readOne(files.back()));
        storages.back().setValue("written with room", artist);
    }
    ETTagStorageWriter writer{ETTagStorageWriter::Settings(storages)};
    EXPECT_NO_THROW(writer.write());
    EXPECT_EQ(writer.savedURLs().size(), 3u);
    for (const auto& file : files) {
        EXPECT_EQ(toolValue(file, "EXIF:Artist"), "written with room\n") << file;
        // Starts at -1, so a decoder that leaves it unset cannot pass for one without warnings.
        // The image data are decoded because a copy cut short for want of room could still show
        // its tags.
        int warnings = -1;
        EXPECT_TRUE(platform::BitmapImage::fromData(testsupport::readFile(file), &warnings)) << file;
        EXPECT_EQ(warnings, 0) << file;
    }
    // Three photos and nothing else: the originals kept during the batch, the unfinished copies
    // and the locks are all gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(*folder), std::filesystem::directory_iterator()), 3);
}

// Another program writes the file after its storage read it, moving its date or keeping it (ExifTool's -P): the save
// leaves the file as that program made it and names it; once the storage takes the file as it is now, the edits go
// over it.
TEST(ETTagStorageWriter, AFileAnotherProgramChangedSinceItWasReadIsLeftAndNamed) {
    // With -P the tool gives the file its old modification date back. The change must be noticed
    // all the same, so the version that the storage keeps has to rest on more than that date.
    for (const bool keepsDate : {false, true}) {
        SCOPED_TRACE(keepsDate ? "date kept" : "date moved");
        testsupport::TempDir dir;
        const auto file = storagetest::richJpeg(dir, "photo.jpg");
        auto storage = readOne(file);
        ASSERT_TRUE(storage.fileVersion());
        // The edit is on Description, while the other program changes Title. In the end both must
        // be in the file: the writer sends the edited tag and does not put back the title it had
        // read.
        storage.setValue("pending", TagName("XMP", "Description"));
        std::vector<std::string> outside{"-q", "-overwrite_original", "-XMP-dc:Title=outside", file.string()};
        if (keepsDate)
            outside.insert(outside.begin(), "-P");
        testsupport::exiftool(outside);
        const auto bytes = testsupport::readFile(file);

        ETTagStorageWriter writer{ETTagStorageWriter::Settings({storage})};
        EXPECT_THROW(writer.write(), ETError);
        EXPECT_EQ(writer.changedSinceRead(), std::vector<std::filesystem::path>{file});
        ASSERT_TRUE(writer.fileErrors().contains(file));
        EXPECT_EQ(writer.fileErrors().at(file),
                  "Error: Not written, another program changed the file after it was read; save it again to write the "
                  "edits over the file as it is now, or read it again - " +
                      file.string() + "\n");
        EXPECT_EQ(testsupport::readFile(file), bytes);

        // Taking the current version accepts the file as it is now, without another read. The edit
        // is still pending in the storage, as the refused write left it untouched.
        storage.setFileVersion(platform::FileVersion::of(file));
        ETTagStorageWriter again{ETTagStorageWriter::Settings({storage})};
        EXPECT_NO_THROW(again.write());
        EXPECT_EQ(toolValue(file, "XMP-dc:Description"), "pending\n");
        EXPECT_EQ(toolValue(file, "XMP-dc:Title"), "outside\n");
    }
}

TEST(ETTagStorageWriter, MessagesGoToTheFileTheyNameEvenWithADashInItsName) {
    testsupport::TempDir dir;
    // The tool's messages end in " - " and the path. Cut at the last " - ", the message for this
    // file would leave "b.jpg", the name of the other file in the batch, and the good file would
    // get the blame.
    const auto dashed = dir.write("a - b.jpg", "not an image\n");
    const auto plain = dir.write("b.jpg", testsupport::tinyJpeg());
    TagStorage broken(source(dashed));
    broken.setValue("lost", artist);
    TagStorage good(source(plain));
    good.setValue("saved", artist);
    ETTagStorageWriter writer(ETTagStorageWriter::Settings({broken, good}));
    EXPECT_THROW(writer.write(), ETError);
    const auto errors = writer.fileErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.at(dashed).find("Not a valid JPG"), std::string::npos);
    EXPECT_EQ(writer.savedURLs(), std::vector<std::filesystem::path>{plain});
    EXPECT_EQ(toolValue(plain, "EXIF:Artist"), "saved\n");
}

TEST(ETTagStorageWriter, AnEditOfEveryDateLeavesOutTheCreationDateAndIsWritten) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto file = storagetest::richJpeg(dir, "photo.jpg");
    // Gives the file an EXIF date that can be edited, so the loop below meets one date that takes
    // the edit and one that refuses it.
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:DateTimeOriginal=2020:01:02 03:04:05", file.string()});
    auto storage = readOne(file);
    const TagName created("File", "FileCreateDate");
    const TagName modified("File", "FileModifyDate");
    const TagName original("EXIF", "DateTimeOriginal");
    // The creation date is read but cannot be edited, unlike the modification date. The loop below
    // ignores what setValue returns, so a refusal must leave no edit in the storage; an edit of
    // the creation date would fail the whole save, as it does when it is forced in.
    ASSERT_TRUE(storage.originalValue(created));
    EXPECT_FALSE(storage.canEditValue(created)) << "the tool writes it only on Windows and macOS";
    EXPECT_EQ(storage.access(created), TagAccess::r);
    EXPECT_TRUE(storage.canEditValue(modified));
    // As Tags > Dates does: every date of the file gets the edit it can take.
    for (const auto& name : storage.currentTagNames())
        if (const auto* dated = item(name); dated && dated->type == TagType::datetime)
            storage.setValue("2021:05:06 07:08:09", name);
    EXPECT_FALSE(storage.isValueEdited(created));
    EXPECT_TRUE(storage.isValueEdited(original));
    ETTagStorageWriter writer(ETTagStorageWriter::Settings({storage}));
    EXPECT_NO_THROW(writer.write());
    EXPECT_TRUE(writer.fileErrors().empty());
    EXPECT_EQ(writer.savedURLs(), std::vector<std::filesystem::path>{file});
    EXPECT_EQ(readOne(file).originalValue(original), "2021:05:06 07:08:09");
}

TEST(ETTagStorageWriter, EachShareReadsItsFilesBackOnTheToolProcessThatWroteThem) {
    testsupport::TempDir dir;
    const auto log = dir.path() / "started";
    // The tool is replaced by one that adds a line to the log at each start, for as long as this
    // object lives, so counting line ends counts tool processes.
    const tooltest::ScopedBinariesFolder binaries(tooltest::writeCountedTool(dir, log));
    for (const size_t processes : {1u, 2u}) {
        SCOPED_TRACE(processes);
        std::vector<TagStorage> storages;
        for (int i = 0; i < 4; ++i) {
            const auto file = dir.write("photos" + std::to_string(processes) + "/photo" + std::to_string(i) + ".jpg",
                                        testsupport::tinyJpeg());
            storages.push_back(readOne(file));
            ASSERT_TRUE(storages.back().setValue("Read back " + std::to_string(i), xmpTitle));
        }
        // Fixes the number of shares while the object lives, so each round of the loop has its
        // own. The writer makes use of it because spreadOverProcesses is set.
        const ETBatchShares::FixedCount shares(processes);
        ETTagStorageWriter::Settings settings(storages);
        settings.spreadOverProcesses = true;
        ETTagStorageWriter writer(std::move(settings));
        // The reads above started the tool too. Removing the log here leaves just the starts of
        // the save to be counted.
        std::filesystem::remove(log);
        writer.write();
        EXPECT_TRUE(writer.fileErrors().empty());
        EXPECT_EQ(writer.savedURLs().size(), storages.size());
        const auto started = testsupport::readFile(log);
        // With a process of its own for each read-back the count would be 2 and 4 instead of 1 and
        // 2. The log is read before the toolValue calls below, which run the tool again.
        EXPECT_EQ(static_cast<size_t>(std::count(started.begin(), started.end(), '\n')), processes)
            << "one tool process a share, for its write and its read-back";
        for (size_t i = 0; i < storages.size(); ++i)
            EXPECT_EQ(toolValue(storages[i].source().url(), "XMP:Title"), "Read back " + std::to_string(i) + "\n");
    }
}

TEST(ETTagStorageWriter, TheTrackCopiesOfAHeaderDateMoveWithItInEveryShareOfAWrite) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    // Each file moves its CreateDate by its own amount, so each is a command of its own, in a share of its own.
    const std::vector<std::pair<std::string, std::string>> moves{{"2018:02:21 13:08:56+00:00", "+1 h"},
                                                                 {"2018:02:21 10:08:56+00:00", "-2 h"}};
    std::vector<TagStorage> storages;
    for (size_t i = 0; i < moves.size(); ++i) {
        const auto file = dir.path() / ("raw" + std::to_string(i) + ".cr3");
        std::filesystem::copy_file(testsupport::sharedFixture("carried/CanonRaw.cr3"), file);
        storages.push_back(readOne(file));
        // The header date in the file is 12:08:56, so moving it by +1 h and -2 h gives 13:08:56
        // and 10:08:56. The second text of each pair is just a label for the failure message.
        ASSERT_TRUE(storages.back().setValue(moves[i].first, TagName("QuickTime", "CreateDate")));
    }
    // Two shares for two files: if one share applied the other's move, the tracks of its file
    // would show the wrong hour.
    const ETBatchShares::FixedCount processes(2);
    ETTagStorageWriter::Settings settings(storages);
    settings.spreadOverProcesses = true;
    ETTagStorageWriter writer(std::move(settings));
    writer.write();
    EXPECT_TRUE(writer.fileErrors().empty());
    for (size_t i = 0; i < moves.size(); ++i) {
        const auto& [moved, by] = moves[i];
        const auto dates = [&](const std::string& tag) {
            // With -a the copies of all tracks are printed, a line each; without it the tool
            // prints one of them, and a track left behind would go unnoticed.
            return testsupport::runCommand({"exiftool", "-a", "-s3", "-" + tag, storages[i].source().url().string()})
                .out;
        };
        // One copy in each of the four tracks; the modification date was not written, and its copies stay.
        const auto inEveryTrack = [](const std::string& date) {
            std::string lines;
            for (int track = 0; track < 4; ++track)
                lines += date + "\n";
            return lines;
        };
        EXPECT_EQ(dates("QuickTime:TrackCreateDate"), inEveryTrack(moved)) << by;
        EXPECT_EQ(dates("QuickTime:MediaCreateDate"), inEveryTrack(moved)) << by;
        EXPECT_EQ(dates("QuickTime:MediaModifyDate"), inEveryTrack("2018:02:21 12:08:56+00:00")) << by;
    }
}
