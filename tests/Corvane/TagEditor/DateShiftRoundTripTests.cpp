#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"
#include "EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"
#include "Support/TiffWriter.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

// Date editions saved by the real tool: every date moves, in its own form, and none is lost.

namespace {

class DateShiftRoundTripTest : public ::testing::Test {
protected:
    DateShiftRoundTripTest() { tzset(); }
    ~DateShiftRoundTripTest() override { tzset(); }

    // The file's tags by "Group1:Tag", without the file system's, the composite ones and what an IPTC save adds.
    static nlohmann::json fileTags(const std::filesystem::path& path) {
        auto tags = testsupport::toolTags(path);
        for (auto it = tags.begin(); it != tags.end();) {
            const auto& key = it.key();
            const bool skipped = key.starts_with("System:") || key.starts_with("Composite:") ||
                                 key.starts_with("ExifTool:") || key.starts_with("File:") || key == "SourceFile" ||
                                 key == "XMP-x:XMPToolkit" || key == "IPTC:CodedCharacterSet" ||
                                 key == "IPTC:EnvelopeRecordVersion";
            it = skipped ? tags.erase(it) : std::next(it);
        }
        return tags;
    }

    // Shifts every date of the file by the edition and saves it; answers the tags before.
    nlohmann::json shiftAndSave(const std::filesystem::path& path, const std::string& shift) {
        const auto before = fileTags(path);
        const auto editor = testsupport::readToolEditor(path);
        editDate(*editor, *DateEdition::fromDescription(shift), editor->currentTagNames());
        testsupport::saveWithTool(*editor);
        return before;
    }

    testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
    platform::ManualMainQueue mainQueue;
    testsupport::TempDir dir;
};

// A 1x1 grey TIFF, which the tool lets hold DateTimeOriginal in IFD0 as raw files of some cameras do.
std::string tinyTiff() {
    return testsupport::writeTiff({testsupport::greyPixelDirectory()});
}

} // namespace

TEST_F(DateShiftRoundTripTest, AnHourLaterMovesEveryDateInItsOwnForm) {
    const auto path = dir.write("dates.jpg", testsupport::tinyJpeg());
    testsupport::exiftool(
        {"-q", "-overwrite_original", "-EXIF:DateTimeOriginal=2024:12:31 23:30:00", "-EXIF:SubSecTimeOriginal=25",
         "-EXIF:OffsetTimeOriginal=+01:00", "-IPTC:DateCreated=2024:12:31", "-IPTC:TimeCreated=23:30:00+01:00",
         "-IPTC:DigitalCreationDate=2024:12:31", "-IPTC:DigitalCreationTime=23:59:00-05:00",
         "-XMP-photoshop:DateCreated=2024:12:31", "-XMP-exif:DateTimeOriginal=2024:12:31 23:30:00+01:00",
         "-XMP-xmp:CreateDate=2024:12:31 23:30:00.25+01:00", "-GPS:GPSDateStamp=2024:12:31",
         "-GPS:GPSTimeStamp=23:30:00.5", "-IFD0:ModifyDate=2024:12:31 23:40:00", "-IFD1:ModifyDate=2024:12:31 23:40:00",
         "-XMP-photomech:TimeCreated=23:30:00+01:00", "-XMP-xmpDM:ReleaseDate=2024:12:31 23:50:00", path.string()});
    auto expected = shiftAndSave(path, "SHIFT(hh: 1)");
    expected["ExifIFD:DateTimeOriginal"] = "2025:01:01 00:30:00";
    expected["IPTC:DateCreated"] = "2025:01:01";
    expected["IPTC:TimeCreated"] = "00:30:00+01:00";
    expected["IPTC:DigitalCreationDate"] = "2025:01:01";
    expected["IPTC:DigitalCreationTime"] = "00:59:00-05:00";
    expected["XMP-exif:DateTimeOriginal"] = "2025:01:01 00:30:00+01:00";
    expected["XMP-xmp:CreateDate"] = "2025:01:01 00:30:00.25+01:00";
    expected["GPS:GPSDateStamp"] = "2025:01:01";
    expected["GPS:GPSTimeStamp"] = "00:30:00.5";
    expected["IFD0:ModifyDate"] = "2025:01:01 00:40:00";
    expected["IFD1:ModifyDate"] = "2025:01:01 00:40:00";
    expected["XMP-photomech:TimeCreated"] = "00:30:00+01:00";
    expected["XMP-xmpDM:ReleaseDate"] = "2025:01:01 00:50:00";
    EXPECT_EQ(fileTags(path), expected);
}

TEST_F(DateShiftRoundTripTest, EveryCopyOfADateMovesAndStays) {
    const auto path = dir.write("raw.tif", tinyTiff());
    testsupport::exiftool({"-q", "-overwrite_original", "-IFD0:DateTimeOriginal=2024:12:31 23:30:00",
                           "-ExifIFD:DateTimeOriginal=2024:12:31 23:30:00", "-IFD0:ModifyDate=2024:12:31 23:40:00",
                           path.string()});
    auto expected = shiftAndSave(path, "SHIFT(hh: 1)");
    ASSERT_TRUE(expected.contains("IFD0:DateTimeOriginal")) << expected.dump();
    expected["IFD0:DateTimeOriginal"] = "2025:01:01 00:30:00";
    expected["ExifIFD:DateTimeOriginal"] = "2025:01:01 00:30:00";
    expected["IFD0:ModifyDate"] = "2025:01:01 00:40:00";
    EXPECT_EQ(fileTags(path), expected);
}

TEST_F(DateShiftRoundTripTest, ADateTagAndItsTimeTagAreRestoredAndRemovedTogether) {
    const auto editor = testsupport::editorWithValues(
        "dates.jpg", {{"IPTC:DateCreated", "2024:12:31"}, {"IPTC:TimeCreated", "23:30:00+01:00"}});
    editDate(*editor, *DateEdition::fromDescription("SHIFT(hh: 1)"), {testsupport::tag("IPTC:TimeCreated")});
    EXPECT_EQ(testsupport::current(*editor, "IPTC:DateCreated"), "2025:01:01");
    editDate(*editor, DateEdition::restore(), {testsupport::tag("IPTC:DateCreated")});
    EXPECT_EQ(testsupport::current(*editor, "IPTC:TimeCreated"), "23:30:00+01:00");
    editDate(*editor, DateEdition::remove(), {testsupport::tag("IPTC:TimeCreated")});
    EXPECT_EQ(testsupport::current(*editor, "IPTC:DateCreated"), "");
    EXPECT_EQ(testsupport::current(*editor, "IPTC:TimeCreated"), "");
}

// The tool encrypts Pentax's ShutterCount with the maker note's Date and Time: it keeps its count.
TEST_F(DateShiftRoundTripTest, TheMakerNotesCopyOfADateMovesWithItAndWhatHangsOnItStays) {
    const auto path = dir.path() / "Pentax.jpg";
    std::filesystem::copy_file(testsupport::sharedFixture("carried/Pentax.jpg"), path);
    shiftAndSave(path, "SHIFT(hh: 1)");
    const auto tags = fileTags(path);
    EXPECT_EQ(tags.value("ExifIFD:DateTimeOriginal", ""), "2008:03:02 13:01:23");
    EXPECT_EQ(tags.value("Pentax:Date", ""), "2008:03:02");
    EXPECT_EQ(tags.value("Pentax:Time", ""), "13:01:23");
    EXPECT_EQ(testsupport::exiftool({"-s3", "-Pentax:ShutterCount", path.string()}), "1648\n");
}

// The camera's clock is at +00:00, which has no summer time: its dates move on it, and the QuickTime dates, in UTC,
// name the same moment (the tool prints a CR3's in Paris time).
TEST_F(DateShiftRoundTripTest, ACR3sQuickTimeDatesMoveWithItsEXIFDatesOnTheCamerasClock) {
    struct Case {
        const char* shift;
        const char* exif;
        const char* quickTime;
    };
    const Case cases[] = {
        {"SHIFT(hh: 1)", "2018:02:21 13:08:56", "2018:02:21 14:08:56+01:00"},
        {"SHIFT(MM: 2)", "2018:04:21 12:08:56", "2018:04:21 14:08:56+02:00"},
        {"SHIFT(DD: -60)", "2017:12:23 12:08:56", "2017:12:23 13:08:56+01:00"},
    };
    for (const auto& c : cases) {
        const auto path = dir.path() / (std::string("CanonRaw") + std::to_string(&c - cases) + ".cr3");
        std::filesystem::copy_file(testsupport::sharedFixture("carried/CanonRaw.cr3"), path);
        shiftAndSave(path, c.shift);
        EXPECT_EQ(testsupport::exiftool({"-s3", "-ExifIFD:DateTimeOriginal", "-ExifIFD:SubSecTimeOriginal",
                                         "-ExifIFD:OffsetTimeOriginal", "-QuickTime:CreateDate",
                                         "-QuickTime:ModifyDate", path.string()}),
                  std::string(c.exif) + "\n21\n+00:00\n" + c.quickTime + "\n" + c.quickTime + "\n")
            << c.shift;
        // Its four tracks and their media hold copies of the header's dates, which the editor does not read.
        std::string copies;
        for (int copy = 0; copy < 16; ++copy)
            copies += std::string(c.quickTime) + "\n";
        EXPECT_EQ(testsupport::exiftool({"-a", "-s3", "-QuickTime:TrackCreateDate", "-QuickTime:TrackModifyDate",
                                         "-QuickTime:MediaCreateDate", "-QuickTime:MediaModifyDate", path.string()}),
                  copies)
            << c.shift;
    }
}

TEST_F(DateShiftRoundTripTest, AfterAShiftOrAnUpdateEveryTagNamesOneMoment) {
    struct Case {
        const char* edition;
        std::vector<std::string> arguments;
        std::map<std::string, std::string> expected;
    };
    const Case cases[] = {
        // A file that records no offset is on the user's clock: 03:30 on the night summer time ends is 02:30 UTC;
        // a day and three hours before, 22:30 UTC.
        {"SHIFT(DD: -1, hh: -3)",
         {"-EXIF:DateTimeOriginal=2024:10:27 03:30:00", "-GPS:GPSDateStamp=2024:10:27", "-GPS:GPSTimeStamp=02:30:00"},
         {{"ExifIFD:DateTimeOriginal", "2024:10:26 00:30:00"},
          {"GPS:GPSDateStamp", "2024:10:25"},
          {"GPS:GPSTimeStamp", "22:30:00"}}},
        // One whose copies record +01:00 is on that clock: a day and three hours before 02:30 UTC is 23:30 UTC.
        {"SHIFT(DD: -1, hh: -3)",
         {"-EXIF:DateTimeOriginal=2024:10:27 03:30:00", "-GPS:GPSDateStamp=2024:10:27", "-GPS:GPSTimeStamp=02:30:00",
          "-XMP-exif:DateTimeOriginal=2024:10:27 03:30:00+01:00", "-IPTC:DateCreated=2024:10:27",
          "-IPTC:TimeCreated=03:30:00+01:00"},
         {{"ExifIFD:DateTimeOriginal", "2024:10:26 00:30:00"},
          {"GPS:GPSDateStamp", "2024:10:25"},
          {"GPS:GPSTimeStamp", "23:30:00"},
          {"XMP-exif:DateTimeOriginal", "2024:10:26 00:30:00+01:00"},
          {"IPTC:DateCreated", "2024:10:26"},
          {"IPTC:TimeCreated", "00:30:00+01:00"}}},
        // Day 20 of 00:30 in Paris on the 16th, 23:30 UTC on the 15th.
        {"UPDATE(DD: 20)",
         {"-EXIF:DateTimeOriginal=2024:01:16 00:30:00", "-GPS:GPSDateStamp=2024:01:15", "-GPS:GPSTimeStamp=23:30:00"},
         {{"ExifIFD:DateTimeOriginal", "2024:01:20 00:30:00"},
          {"GPS:GPSDateStamp", "2024:01:19"},
          {"GPS:GPSTimeStamp", "23:30:00"}}},
    };
    int number = 0;
    for (const auto& c : cases) {
        const auto path = dir.write("moment" + std::to_string(++number) + ".jpg", testsupport::tinyJpeg());
        auto arguments = std::vector<std::string>{"-q", "-overwrite_original"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        arguments.push_back(path.string());
        testsupport::exiftool(arguments);
        shiftAndSave(path, c.edition);
        const auto tags = fileTags(path);
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(tags.value(name, ""), value) << c.edition << ": " << name;
    }
}

// The file's clock is the -05:00 its IPTC and Photo Mechanic times record: a day back across the end of summer time
// in Paris leaves both at 06:27:51 on the 28th.
TEST_F(DateShiftRoundTripTest, PhotoMechanicsTimeMovesWithTheIPTCTimeAcrossSummerTime) {
    const auto path = dir.path() / "PhotoMechanic.jpg";
    std::filesystem::copy_file(testsupport::sharedFixture("carried/PhotoMechanic.jpg"), path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    shiftAndSave(path, "SHIFT(DD: -1)");
    const auto tags = fileTags(path);
    EXPECT_EQ(tags.value("IPTC:DateCreated", ""), "2006:10:28");
    EXPECT_EQ(tags.value("IPTC:TimeCreated", ""), "06:27:51-05:00");
    EXPECT_EQ(tags.value("XMP-photoshop:DateCreated", ""), "2006:10:28");
    EXPECT_EQ(tags.value("XMP-photomech:TimeCreated", ""), "06:27:51-05:00");
}
