#include "Corvane/Kit/Sources/ExifToolWrapper/ETJSONValue.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETXMPCopies.hpp"
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

// What the reader stores is what the tool prints for the same files when it is run bare.

namespace {

using storagetest::source;
using storagetest::valueFixtures;

/// A value of bare output as text: lists joined by ",", numbers as printed.
std::string bareText(const ETJSONValue& value) {
    if (value.kind != ETJSONValue::Kind::array)
        return value.text;
    std::string joined;
    for (const auto& element : value.elements)
        joined += (joined.empty() ? "" : ",") + bareText(element);
    return joined;
}

bool isStored(const TagName& name) {
    const auto* catalogued = item(name);
    return catalogued && converter(*catalogued)->originalValueFromNativeValue(NativeValue("x"));
}

/// The file-system tags that a storage sets itself, from the file system and the file's name.
bool isSetByTheStorage(const TagName& name) {
    static const auto names = [] {
        const std::filesystem::path url = "/a/b.jpg";
        TagStorage storage(source(url));
        storage.storeFinderResourcesValues(FinderResources());
        storage.completeFileResources(url);
        return storage.originalTagNames();
    }();
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// The catalogued values that `exiftool -j -G0:1 -n` prints for the files, by file and name in the reader's
/// streams; the first of a name is kept. Tool groups, composite tags, binary placeholders and the file-system tags
/// that the storage sets itself are left out, and so is the access date, which reading the file changes.
std::map<std::filesystem::path, std::map<TagName, std::string>>
bareValues(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> arguments{"-j", "-G0:1", "-n"};
    for (const auto& file : files)
        arguments.push_back(file.string());
    std::map<std::filesystem::path, std::map<TagName, std::string>> result;
    const auto printed = ETJSONValue::parseSequence(testsupport::exiftool(arguments));
    for (const auto& object : printed.at(0).elements) {
        auto& values = result[object.member("SourceFile")->text];
        for (const auto& [key, value] : object.members) {
            const size_t first = key.find(':');
            const size_t last = key.rfind(':');
            if (first == std::string::npos)
                continue;
            const std::string family0 = key.substr(0, first);
            const std::string family1 = key.substr(first + 1, last - first - (last > first));
            const TagName name(family0 == "MakerNotes" ? family1 : family0, key.substr(last + 1));
            const auto text = bareText(value);
            if (family0 == "ExifTool" || family0 == "Composite" || !isStored(name) || isSetByTheStorage(name) ||
                text.find("use -b option to extract") != std::string::npos || name.key.rawValue == "FileAccessDate")
                continue;
            values.emplace(name, text);
        }
    }
    return result;
}

/// Bare output shows each byte that is not UTF-8 as "?".
std::string withQuestionMarks(const std::string& text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80)
            result += text[i];
        else if ((byte & 0xC0) == 0xC0)
            result += '?';
    }
    return result;
}

} // namespace

TEST(ETTagStorageReaderTool, StoresEveryValueTheToolPrintsBare) {
    const storagetest::ScopedTimeZone zone("Europe/Paris");
    testsupport::TempDir dir;
    const auto files = valueFixtures(dir);
    std::vector<TagStorageSource> sources;
    for (const auto& file : files)
        sources.push_back(source(file));
    const auto storages = storagetest::read(sources);
    ASSERT_EQ(storages.size(), files.size());

    size_t compared = 0;
    for (const auto& [file, values] : bareValues(files)) {
        const auto& storage = storages.at(file);
        for (const auto& [name, bare] : values) {
            const auto stored = storage.originalValue(name);
            const bool latin1 = stored && bare.find('?') != std::string::npos && withQuestionMarks(*stored) == bare;
            EXPECT_TRUE(stored == bare || latin1)
                << file.filename() << " " << name.rawValue() << ": " << stored.value_or("(none)") << ", bare " << bare;
            ++compared;
        }
    }
    EXPECT_GE(compared, 60u);

    const std::vector<std::tuple<size_t, std::string, std::string>> kept{
        {0, "EXIF:Copyright", "\u00A9 2010 M\u00FCller"},
        {0, "EXIF:ExposureTime", "3.6e-10"},
        {0, "EXIF:FNumber", "2.8"},
        {0, "EXIF:SubjectArea", "100 80 20 20"},
        {0, "EXIF:SubSecTimeOriginal", "65"},
        {0, "IPTC:TimeCreated", "02:11:11+01:00"},
        {0, "XMP:DateCreated", "2021:05:03"},
        {0, "XMP:CreateDate", "2021:05:03 11:11:11.311+01:00"},
        {0, "XMP:CountryCode", "COD"},
        {0, "XMP:Title", "1.10"},
        {1, "QuickTime:Duration", "4.967"},
        {1, "QuickTime:CreateDate", "2021:05:03 10:00:00"},
        {1, "QuickTime:MatrixStructure", "1 0 0 0 1 0 0 0 1"},
        {2, "XMP:DateCreated", "2021"},
        {2, "XMP:ModifyDate", "2021:05:03 17:17:58.65+02:00"},
        {2, "XMP:CountryCode", "COD"},
        {2, "XMP:Subject", "a,2.50"},
        {2, "XMP:SubjectArea", "-617,0,617"},
    };
    for (const auto& [file, name, value] : kept)
        EXPECT_EQ(storages.at(files[file]).originalValue(*TagNameFromRaw(name)), value) << name;
}

namespace {

/// A PNG whose compressed text chunk ends after its keyword: the tool's PNG module prints Perl warnings naming no
/// file ("Use of uninitialized value in addition (+) at …/PNG.pm line …").
std::string damagedPng() {
    return testsupport::tinyPng(testsupport::pngChunk("zTXt", std::string("Title\0", 6)));
}

} // namespace

// The tool's own error about a file (inside its JSON object, with exit status 1), a name that is not UTF-8 and a
// Perl warning naming no file each concern one file or none: every other file is still read.
TEST(ETTagStorageReaderTool, FilesTheToolCannotReadFailAlone) {
    testsupport::TempDir dir;
    const auto good = storagetest::richJpeg(dir, "good.jpg");
    const auto empty = dir.write("empty.jpg", "");
    const auto garbled = dir.write("garbled.mov", "not a movie\x1B[0m\n");
    const auto notes = dir.write("notes.mov", "This is plain text, not a movie.\n");
    const auto png = dir.write("damaged.png", damagedPng());
    const auto badPrefix = testsupport::sharedFixture("bad-xmp-prefix.jpg");
    const auto log = dir / "debug.log";
    KitDebugger::shared().enableLog(log);
    TagStorageReader::FileErrors errors;
    const auto storages = storagetest::read(
        {source(good), source(empty), source(garbled), source(notes), source(png), source(badPrefix)}, &errors);
    KitDebugger::shared().disableLog();

    EXPECT_EQ(storages.size(), 4u);
    EXPECT_EQ(storages.at(good).originalValue(TagName("EXIF", "Artist")), "me");
    // The tool takes a plain text for a text file, whatever its name says.
    EXPECT_EQ(storages.at(notes).originalValue(TagName("File", "MIMEType")), "text/plain");
    EXPECT_EQ(storages.at(png).originalValue(TagName("File", "MIMEType")), "image/png");
    EXPECT_EQ(storages.at(badPrefix).originalValue(TagName("File", "MIMEType")), "image/jpeg");
    EXPECT_TRUE(storages.at(badPrefix).originalStreams().contains(TagStream("XMP")));
    EXPECT_EQ(errors, (TagStorageReader::FileErrors{
                          {empty, "Error: File is empty - " + empty.string() + "\n"},
                          {garbled, "Error: File format error - " + garbled.string() + "\n"},
                      }));
    std::ifstream logged(log);
    const std::string text{std::istreambuf_iterator<char>(logged), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("ExifTool: Use of uninitialized value"), std::string::npos) << text;
}

// One option block per command, then its files: the storages are those of reading each file alone.
TEST(ETTagStorageReaderTool, GivesTheOptionsOncePerCommand) {
    testsupport::TempDir dir;
    const auto files = valueFixtures(dir);
    const auto rich = storagetest::richJpeg(dir, "rich.jpg");
    const auto locked = storagetest::richJpeg(dir, "locked.jpg");
    std::filesystem::create_directories(dir / "folder");
    std::vector<TagStorageSource> sources{source(files[0]),       source(locked, "secret"),
                                          source(dir / "folder"), source(files[1]),
                                          source(rich),           source(files[2])};
    ETTagStorageReader::Settings settings(sources);
    settings.setupDefaultBannedValues();
    settings.setupDefaultForStorageReading();
    ETTagStorageReader reader(settings);
    const auto storages = reader.readStorages();
    ASSERT_EQ(storages.size(), sources.size());

    const auto arguments = reader.process().input().arguments;
    EXPECT_EQ(std::count(arguments.begin(), arguments.end(), "-all"), 2) << "one command per password";
    EXPECT_EQ(std::count(arguments.begin(), arguments.end(), "-execute"), 1);
    for (const auto& source : sources)
        EXPECT_EQ(std::count(arguments.begin(), arguments.end(), source.url().string()), source.isFolder() ? 0 : 1);

    const TagName accessDate("File", "FileAccessDate");
    for (const auto& source : sources) {
        auto alone = storagetest::read({source}).at(source.url()).originalValues();
        auto together = storages.at(source.url()).originalValues();
        alone.erase(accessDate);
        together.erase(accessDate);
        EXPECT_EQ(together, alone) << source.url();
        EXPECT_EQ(storages.at(source.url()).originalStreams(),
                  storagetest::read({source}).at(source.url()).originalStreams());
    }
}

namespace {

/// What a storage holds as read, a line each: its streams, each value with its image and the groups holding it, and
/// what each group held.
std::vector<std::string> describedAsRead(const TagStorage& storage) {
    std::vector<std::string> lines;
    for (const auto& stream : storage.originalStreams())
        lines.push_back("stream " + stream.rawValue);
    std::sort(lines.begin(), lines.end());
    for (const auto& [name, value] : storage.originalValues()) {
        // Reading the file changes it.
        if (name == TagName("File", "FileAccessDate"))
            continue;
        auto line = name.rawValue() + " = " + value + " in " + storage.imageDirectory(name).value_or("the main image");
        for (const auto& entry : storage.originalGroupValues(name).entries())
            line += ", " + entry.group + " " + entry.value;
        lines.push_back(line);
        for (const auto& group : storage.heldGroups())
            if (storage.groupHolds(group, name))
                lines.push_back(group + " holds " + name.rawValue());
    }
    return lines;
}

} // namespace

// Over real camera files: each tag of a group is read as the tool prints the group without the copies of tags held
// more than once ("-g0:1:3"), and the XMP tags held more than once are kept aside as a listing of the file shows
// their copies.
TEST(ETTagStorageReaderTool, ReadsEachTagAsPrintedWithoutCopiesAndTheXMPCopiesAsListed) {
    // exiv2-bug937.jpg holds XMP-microsoft's RatingPercent twice, Google.jpg its container's items' MIME types and
    // semantics (the items of a list of structures).
    const std::set<std::string> withCopies{"exiv2-bug937.jpg", "Google.jpg"};
    std::vector<std::filesystem::path> files;
    std::vector<TagStorageSource> sources;
    for (const auto* folder : {"carried", "carried-more", "carried-next"})
        for (const auto& entry : std::filesystem::directory_iterator(testsupport::sharedFixture(folder)))
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
                sources.push_back(source(entry.path()));
            }
    ETTagStorageReader::Settings settings(sources);
    settings.setupDefaultBannedValues();
    settings.setupDefaultForStorageReading();
    settings.ignoreMinorErrors = true;
    ETTagStorageReader reader(settings);
    const auto read = reader.readStorages();
    ASSERT_EQ(read.size(), files.size());

    auto arguments = reader.process().input().arguments;
    const auto grouping = std::find(arguments.begin(), arguments.end(), "-g0:1:3:4");
    ASSERT_NE(grouping, arguments.end());
    *grouping = "-g0:1:3";
    std::map<std::filesystem::path, TagStorage> printed;
    for (auto& storage : reader.parseStorages(testsupport::exiftool(arguments)).storages)
        printed.emplace(storage.source().url(), std::move(storage));
    const auto listings = ETXMPCopies::read(files, false);
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const auto& storage = read.at(file);
        ASSERT_TRUE(printed.contains(file));
        EXPECT_EQ(describedAsRead(storage), describedAsRead(printed.at(file)));

        ASSERT_TRUE(storage.heldXMPCopies());
        EXPECT_EQ(storage.heldXMPCopies()->fileVersion, platform::FileVersion::of(file));
        const ETXMPCopies held(*storage.heldXMPCopies());
        const auto listing = listings.find(file.string());
        const auto listed = listing == listings.end() ? ETXMPCopies() : listing->second;
        EXPECT_EQ(held.hasCopies(), withCopies.contains(file.filename().string()));
        EXPECT_EQ(listed.hasCopies(), held.hasCopies());
        EXPECT_TRUE(held.lostIn(listed, {}).empty());
        EXPECT_TRUE(listed.lostIn(held, {}).empty());
    }
}
