#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageWriter.hpp"

#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using storagetest::source;

const TagName artist("EXIF", "Artist");
const TagName copyright("EXIF", "Copyright");
const TagName title("XMP", "Title");
const TagName keywords("IPTC", "Keywords");

TagStorage readOne(const std::filesystem::path& url) {
    return storagetest::read({source(url)}).at(url);
}

std::string toolValue(const std::filesystem::path& file, const std::string& tag) {
    return testsupport::runCommand({"exiftool", "-s3", "-n", "-" + tag, file.string()}).out;
}

} // namespace

TEST(ETTagStorageWriter, WritesEditsThatReadBackEqual) {
    testsupport::TempDir dir;
    const auto file = storagetest::richJpeg(dir, "photo.jpg");
    auto storage = readOne(file);
    ASSERT_TRUE(storage.setValue("you", artist));
    ASSERT_TRUE(storage.setValue("2.50", title));
    ASSERT_TRUE(storage.setValue("x,y", keywords));
    ASSERT_TRUE(storage.setValue(TagValueClear(), copyright));
    ASSERT_TRUE(storage.setValue("Canon", TagName("EXIF", "Make")));
    const auto edits = storage.writtenValues();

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
    EXPECT_EQ(back.originalValue(TagName("IPTC", "CodedCharacterSet")), "\x1b%G");
}

TEST(ETTagStorageWriter, MakesOneObjectPerStorageWithTheIPTCMembers) {
    testsupport::TempDir dir;
    TagStorage storage(source(dir / "a.jpg"));
    storage.setValue("  ", artist);
    storage.setValue("-", copyright);
    storage.setValue("base64:SGVsbG8h", title);
    storage.setValue("k", keywords);
    storage.setValue("2021:01:01 00:00:00", TagName("File", "FileModifyDate"));
    storage.unsafeSetValue("evil", TagName("File", "SymLink"));
    storage.unsafeSetValue("x", TagName("IPTC", "${system}"));
    storage.unsafeSetValue("-3", TagName("Canon", "ColorTone"));

    ETTagStorageWriter::Settings settings({storage});
    settings.forceIPTCDigest = IPTCDigestUpdate::updateIfExists;
    const auto object = ETTagStorageWriter(settings).makeObject(storage);
    EXPECT_EQ(object, nlohmann::json::parse(R"({"SourceFile": ")" + (dir / "a.jpg").string() + R"(",
        "EXIF:Artist": "  ", "EXIF:Copyright": ["-"], "XMP:Title": "base64:YmFzZTY0OlNHVnNiRzho",
        "IPTC:Keywords": "k", "MakerNotes:ColorTone": -3, "IPTC:CodedCharacterSet": "UTF8"})"));

    auto withDigest = storage;
    withDigest.fillOriginalValue(TagName("Photoshop", "IPTCDigest"), "d");
    withDigest.fillOriginalValue(TagName("IPTC", "CodedCharacterSet"), "UTF8");
    const auto digested = ETTagStorageWriter(settings).makeObject(withDigest);
    EXPECT_EQ(digested.value("Photoshop:IPTCDigest", ""), "new");
    EXPECT_FALSE(digested.contains("IPTC:CodedCharacterSet"));

    TagStorage noIPTC(source(dir / "b.jpg"));
    noIPTC.setValue("a", artist);
    settings.forceIPTCDigest = IPTCDigestUpdate::delete_;
    const auto deleted = ETTagStorageWriter(settings).makeObject(noIPTC);
    EXPECT_EQ(deleted.value("Photoshop:IPTCDigest", ""), "-");
    EXPECT_FALSE(deleted.contains("IPTC:CodedCharacterSet"));

    std::filesystem::create_directories(dir / "folder");
    TagStorage folder(source(dir / "folder"));
    folder.setValue("a", artist);
    EXPECT_EQ(ETTagStorageWriter(settings).makeObject(folder)["SourceFile"], "*");
}

TEST(ETTagStorageWriter, DigestAndCharacterSetReachTheFile) {
    testsupport::TempDir dir;
    const auto file = storagetest::richJpeg(dir, "photo.jpg");
    auto storage = readOne(file);
    storage.setValue("new", keywords);
    ETTagStorageWriter::Settings settings({storage});
    settings.forceIPTCDigest = IPTCDigestUpdate::update;
    ETTagStorageWriter(settings).write();
    EXPECT_EQ(toolValue(file, "Photoshop:IPTCDigest"), toolValue(file, "File:CurrentIPTCDigest"));
    EXPECT_FALSE(toolValue(file, "Photoshop:IPTCDigest").empty());

    storage = readOne(file);
    storage.setValue("newer", keywords);
    ETTagStorageWriter::Settings deleting({storage});
    deleting.forceIPTCDigest = IPTCDigestUpdate::delete_;
    ETTagStorageWriter(deleting).write();
    EXPECT_EQ(toolValue(file, "Photoshop:IPTCDigest"), "");
    EXPECT_EQ(toolValue(file, "IPTC:Keywords"), "newer\n");
}

TEST(ETTagStorageWriter, AFolderStorageWritesEveryMatchingFile) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "folder/sub");
    const auto top = storagetest::richJpeg(dir, "folder/top.jpg");
    const auto nested = storagetest::richJpeg(dir, "folder/sub/nested.jpg");
    const auto other = storagetest::richJpeg(dir, "folder/other.jpeg");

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

TEST(ETTagStorageWriter, ARefusedWriteIsReportedForItsFileOnly) {
    testsupport::TempDir dir;
    const auto good = storagetest::richJpeg(dir, "good.jpg");
    const auto bad = dir.write("bad.jpg", "not an image\n");
    const auto untouched = storagetest::richJpeg(dir, "untouched.jpg");
    auto goodStorage = readOne(good);
    goodStorage.setValue("saved", artist);
    TagStorage badStorage(source(bad));
    badStorage.setValue("lost", artist);
    auto plain = readOne(untouched);

    ETTagStorageWriter writer(ETTagStorageWriter::Settings({badStorage, plain, goodStorage}));
    EXPECT_THROW(writer.write(), ETError);
    const auto errors = writer.fileErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.at(bad).find("Not a valid JPG"), std::string::npos);
    EXPECT_EQ(toolValue(good, "EXIF:Artist"), "saved\n");
}

TEST(ETTagStorageWriter, FileDatesAndTagsGoThroughTheFileSystem) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto file = storagetest::richJpeg(dir, "photo.jpg");
    auto storage = readOne(file);
    storage.setValue("2020:09:13 12:26:40", TagName("File", "FileModifyDate"));
    storage.setValue("red, Work", TagName("File", "MDItemUserTags"));
    ETTagStorageWriter(ETTagStorageWriter::Settings({storage})).write();
    FinderResources back;
    back.read(file);
    EXPECT_EQ(back.modifyDate->unixTime(), 1600000000);
    EXPECT_EQ(back.finderTags, (std::vector<std::string>{"red", "Work"}));
    EXPECT_EQ(readOne(file).originalValue(TagName("File", "MDItemUserTags")), "red,Work");

    storage = readOne(file);
    storage.setValue("2001:01:01 00:00:00", TagName("File", "FileCreateDate"));
    ETTagStorageWriter writer(ETTagStorageWriter::Settings({storage}));
    EXPECT_THROW(writer.write(), ETError);
    EXPECT_NE(writer.fileErrors().at(file).find("creation date"), std::string::npos);
}

TEST(ETTagStorageWriter, NothingToWriteStartsNoTool) {
    testsupport::TempDir dir;
    int calls = 0;
    ETTagStorageWriter::Settings settings({});
    settings.onStartHandler = settings.onProgressHandler =
        settings.onEndHandler = [&](ETTagStorageWriter&) { ++calls; };
    ETTagStorageWriter(settings).write();
    EXPECT_EQ(calls, 4);

    TagStorage missing(source(dir / "missing.jpg"));
    missing.setValue(TagValueClear(), artist);
    EXPECT_NO_THROW(ETTagStorageWriter(ETTagStorageWriter::Settings({missing})).write());
}

TEST(ETTagStorageWriter, DatesReadWithAZoneAreWrittenBackInThatZone) {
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
        read.setValue(value, name);
        EXPECT_TRUE(target.setValue(read.originalValue(name).value_or(""), name)) << tag;
    }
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
