/*
 * Runs date commands on copies of real camera files, saves them, and compares the dates that
 * ExifTool then prints with a table. Each case names a time zone, a fixture, a command, the
 * expected texts and, where a value cannot be written, part of the error that names it. A command
 * may throw that error after it has changed the other dates, so the test catches it and saves all
 * the same. Commands are stored as functions and run only once the case's zone is set, because
 * local times depend on it.
 */
#include "Corvane/Kit/Sources/TagEditor/DateEditionError.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Platform/Date.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Date commands over camera files whose dates the tool would write in a form of its own, or whose XMP the tool would
// write again with one value of a tag it holds twice: the file saves, each date in the form its tag holds, and a value
// no command can write so keeps it and is named.

namespace {

using DateCommand = std::function<void(TagEditor&)>;

// The description must parse, since the result is dereferenced unchecked. Tag names are taken from
// the editor when the command runs, so the command covers whatever that file holds.
DateCommand everyDate(const std::string& description) {
    return [description](TagEditor& editor) {
        editDate(editor, *DateEdition::fromDescription(description), editor.currentTagNames());
    };
}

// 2024-07-15 12:00 in the zone of TZ.
DateCommand setJulyNoon() {
    // The moment is computed inside the function: the table is built before any case sets its
    // zone, and mktime must see that zone.
    return [](TagEditor& editor) {
        std::tm fields{};
        // The struct counts years from 1900 and months from 0, so 6 is July.
        fields.tm_year = 2024 - 1900;
        fields.tm_mon = 6;
        fields.tm_mday = 15;
        fields.tm_hour = 12;
        // Lets mktime decide on summer time. In Madrid or Paris, noon in July is then 10:00 UTC.
        fields.tm_isdst = -1;
        const auto values =
            DateValues::fromDate(platform::Date::fromUnixTime(static_cast<double>(std::mktime(&fields))));
        editDate(editor, DateEdition::select(values), editor.currentTagNames());
    };
}

DateCommand everyDateFromCapture() {
    // The capture date is itself among the current tags, so it is both the source and one of the
    // targets.
    return [](TagEditor& editor) { copyDate(editor, TagItems::itemEXIFDateTimeOriginal(), editor.currentTagNames()); };
}

DateCommand gpsStampsOfCapture() {
    return [](TagEditor& editor) {
        copyDate(editor, TagItems::itemEXIFDateTimeOriginal(),
                 {TagItems::itemEXIFGPSDateStamp().name, TagItems::itemEXIFGPSTimeStamp().name});
    };
}

// The command after the tag the file holds twice (exiv2's bug937 sample: XMP-microsoft RatingPercent 63 and 75) is
// given one value, as the save asks, since the tool keeps one when it writes the XMP again.
DateCommand afterRatingMadeOne(DateCommand command) {
    return [command = std::move(command)](TagEditor& editor) {
        // Comes before the date command, so the tag no longer has two values when the XMP dates
        // are edited.
        editor.setValue("63", TagName("XMP", "RatingPercent"));
        command(editor);
    };
}

// The file's XMP packet as it stands.
std::string xmpPacket(const std::filesystem::path& file) {
    // Binary output gives the packet's raw bytes, which the test compares before and after the
    // save.
    return testsupport::exiftool({"-b", "-XMP", file.string()});
}

// The printed texts of the tags ("" for one the file lacks).
std::map<std::string, std::string> printedTags(const std::filesystem::path& file,
                                               const std::map<std::string, std::string>& tags) {
    // JSON output with family 1 group names gives keys such as "IPTC:TimeCreated", the same form
    // as the keys of the table, so a requested tag can be looked up directly.
    std::vector<std::string> arguments{"-j", "-a", "-G1"};
    for (const auto& [tag, text] : tags)
        arguments.push_back("-" + tag);
    arguments.push_back(file.string());
    // ExifTool prints an array with one object per file, and one file is asked for.
    const auto listed = nlohmann::json::parse(testsupport::exiftool(arguments)).at(0);
    std::map<std::string, std::string> texts;
    for (const auto& [tag, text] : tags) {
        const auto found = listed.find(tag);
        // ExifTool may print a value as a bare JSON number; dumping it gives text that can be
        // compared like the rest.
        texts[tag] = found == listed.end() ? "" : found->is_string() ? found->get<std::string>() : found->dump();
    }
    return texts;
}

// One row of the table. Only the tags listed as expected are read back, and an expected "" means
// that the file must lack the tag.
struct SavedDatesCase {
    const char* what;
    const char* zone;
    const char* fixture;
    DateCommand edition;
    std::map<std::string, std::string> expected;
    const char* named = ""; ///< the part of the edition's error naming what it left out; none when empty
    bool keepsXMP = false;  ///< the file's XMP packet stays byte for byte
};

// What a command over exiv2's bug937 sample names: its XMP-microsoft RatingPercent is 63 and 75.
const char* const ratingHeldTwice = "ExifTool keep one value of each XMP tag the file holds more than once "
                                    "(XMP-microsoft:RatingPercent); edit or clear those tags to have the XMP dates "
                                    "written";

} // namespace

TEST(DateCommandSaving, EveryFileSavesWithEachDateInTheFormItsTagHolds) {
    // Two worked rows: an hour added to 09:54:34 in May gives 10:54:34+02:00 in Madrid, while six
    // months back lands in November and gives 09:54:34+01:00. Noon in July in Madrid is 10:00 UTC,
    // which a file at offset -06:00 holds as 04:00:00. Where the XMP holds a tag twice, its dates
    // stay at 13:59:26 while the EXIF ones move to 14:59:26.
    const SavedDatesCase cases[] = {
        {"an IPTC time without a zone takes the offset of its moment",
         "Europe/Madrid",
         "carried-next/FurnaceCreekInn2.jpg",
         everyDate("SHIFT(hh: 1)"),
         {{"ExifIFD:DateTimeOriginal", "2008:05:08 10:54:34"},
          {"IPTC:DateCreated", "2008:05:08"},
          {"IPTC:TimeCreated", "10:54:34+02:00"},
          {"IPTC:DigitalCreationTime", "10:54:34+02:00"},
          {"XMP-xmp:CreateDate", "2008:05:08 10:54:34"}}},
        {"the offset of its moment, not of today",
         "Europe/Madrid",
         "carried-next/FurnaceCreekInn2.jpg",
         everyDate("SHIFT(MM: -6)"),
         {{"ExifIFD:DateTimeOriginal", "2007:11:08 09:54:34"},
          {"IPTC:DateCreated", "2007:11:08"},
          {"IPTC:TimeCreated", "09:54:34+01:00"}}},
        {"an IPTC time with a fraction moves in whole seconds",
         "Europe/Madrid",
         "carried-next/exiv2-bug937.jpg",
         afterRatingMadeOne(everyDate("SHIFT(hh: 1)")),
         {{"ExifIFD:DateTimeOriginal", "2008:03:14 14:59:26"},
          {"IPTC:TimeCreated", "14:59:26-06:00"},
          {"XMP-photoshop:DateCreated", "2008:03:14 14:59:26.054-06:00"}}},
        {"a set moment in an IPTC time of whole seconds, at the file's offset",
         "Europe/Madrid",
         "carried-next/exiv2-bug937.jpg",
         afterRatingMadeOne(setJulyNoon()),
         {{"IPTC:DateCreated", "2024:07:15"}, {"IPTC:TimeCreated", "04:00:00-06:00"}}},
        {"a tag the XMP holds twice keeps the XMP dates, the others move",
         "Europe/Madrid",
         "carried-next/exiv2-bug937.jpg",
         everyDate("SHIFT(hh: 1)"),
         {{"ExifIFD:DateTimeOriginal", "2008:03:14 14:59:26"},
          {"ExifIFD:CreateDate", "2008:03:14 12:31:48"},
          {"IFD0:ModifyDate", "2008:03:14 14:59:26"},
          {"IPTC:TimeCreated", "14:59:26-06:00"},
          {"XMP-photoshop:DateCreated", "2008:03:14 13:59:26.054-06:00"}},
         ratingHeldTwice,
         true},
        {"so it does for a set moment",
         "Europe/Madrid",
         "carried-next/exiv2-bug937.jpg",
         setJulyNoon(),
         {{"ExifIFD:DateTimeOriginal", "2024:07:15 04:00:00"},
          {"IPTC:DateCreated", "2024:07:15"},
          {"IPTC:TimeCreated", "04:00:00-06:00"}},
         ratingHeldTwice,
         true},
        {"and for every date from the capture date",
         "Europe/Madrid",
         "carried-next/exiv2-bug937.jpg",
         everyDateFromCapture(),
         {{"ExifIFD:CreateDate", "2008:03:14 13:59:26"}, {"IPTC:TimeCreated", "13:59:26-06:00"}},
         ratingHeldTwice,
         true},
        {"a command that writes no XMP date names none",
         "Europe/Madrid",
         "carried-next/exiv2-bug937.jpg",
         gpsStampsOfCapture(),
         {{"GPS:GPSDateStamp", "2008:03:14"}, {"GPS:GPSTimeStamp", "19:59:26.54"}},
         "",
         true},
        {"a GPS date stamp holding a time keeps it, the others move",
         "Europe/Madrid",
         "carried-next/FurnaceCreekInn.jpg",
         everyDate("SHIFT(hh: 1)"),
         {{"ExifIFD:DateTimeOriginal", "2008:05:08 10:54:28"},
          {"GPS:GPSDateStamp", "2008:05:08 09:54:28"},
          {"GPS:GPSTimeStamp", "10:54:28"},
          {"IPTC:TimeCreated", "10:54:28+00:00"}},
         "GPS Date Stamp holds a time beside its day"},
        {"so it does for a set moment",
         "Europe/Madrid",
         "carried-next/FurnaceCreekInn.jpg",
         setJulyNoon(),
         {{"ExifIFD:DateTimeOriginal", "2024:07:15 10:00:00"},
          {"GPS:GPSDateStamp", "2008:05:08 09:54:28"},
          {"GPS:GPSTimeStamp", "10:00:00"}},
         "GPS Date Stamp holds a time beside its day"},
        {"and for the GPS stamps from the capture date",
         "Europe/Madrid",
         "carried-next/FurnaceCreekInn.jpg",
         gpsStampsOfCapture(),
         {{"GPS:GPSDateStamp", "2008:05:08 09:54:28"}, {"GPS:GPSTimeStamp", "09:54:28"}},
         "GPS Date Stamp holds a time beside its day"},
        {"a set file date names the moment, on the computer's clock",
         "Europe/Paris",
         "carried-next/Sony.HIF",
         setJulyNoon(),
         {{"ExifIFD:DateTimeOriginal", "2024:07:15 10:00:00"},
          {"ExifIFD:OffsetTimeOriginal", "+00:00"},
          {"System:FileModifyDate", "2024:07:15 12:00:00+02:00"}}},
        {"so does one copied from the capture date",
         "Europe/Paris",
         "carried-next/Sony.HIF",
         everyDateFromCapture(),
         {{"ExifIFD:DateTimeOriginal", "2021:02:18 19:55:41"}, {"System:FileModifyDate", "2021:02:18 20:55:41+01:00"}}},
        {"a block of ASCII texts is left without a character set",
         "Europe/Paris",
         "carried/PhotoMechanic.jpg",
         everyDate("SHIFT(hh: 1)"),
         {{"IPTC:TimeCreated", "07:27:51-05:00"}, {"IPTC:CodedCharacterSet", ""}}},
    };
    for (const auto& c : cases) {
        // Adds the row's description to any failure inside the loop.
        SCOPED_TRACE(c.what);
        const testsupport::ScopedEnvironment zone("TZ", c.zone);
        // Needed after each change of TZ so that the C library's local time follows the row's
        // zone.
        tzset();
        testsupport::TempDir dir;
        const auto file = dir.path() / std::filesystem::path(c.fixture).filename();
        std::filesystem::copy_file(testsupport::sharedFixture(c.fixture), file);
        // The copy takes over the fixture's permissions, which may be read-only, and the save has
        // to write to it.
        std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        // Read before the editor touches the file, as the reference for rows whose packet must not
        // change.
        const auto packet = xmpPacket(file);
        const auto editor = tasktest::readEditors({file}).front();
        std::string named;
        try {
            c.edition(*editor);
        } catch (const DateEditionError& error) {
            // The error is kept, not fatal: what the command could change stays in the editor and
            // is saved below.
            named = error.what();
        }
        // A row without a name demands that no error came at all, so an unexpected one fails with
        // its text shown.
        if (*c.named)
            EXPECT_NE(named.find(c.named), std::string::npos) << named;
        else
            EXPECT_EQ(named, "");
        // The save has to come back with no messages even when the command threw.
        EXPECT_EQ(tasktest::save({editor}), tasktest::Strings{});
        EXPECT_EQ(printedTags(file, c.expected), c.expected);
        if (c.keepsXMP) {
            // Compared as a bool so that a failure does not print two whole packets.
            EXPECT_TRUE(xmpPacket(file) == packet) << "the XMP packet changed";
        }
    }
    // The last row's zone setting has ended with the loop, so the C library reads TZ once more for
    // the tests that follow.
    tzset();
}
