/*
 * Checks what copyDate and editDate leave in an editor whose tags start from given raw values. A
 * test builds an editor with editorWithValues, applies a copy or an edition parsed from text such
 * as SHIFT(hh: 1), then reads the tags back through currentValue, isEdited or isValueEdited.
 * Larger tests run tables of cases, with a fresh editor for each case. The expected values depend
 * on the process time zone, so TZ has to be set and tzset called before an editor is built: the
 * fixture does this for Paris, and tests in other zones do it themselves.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"
#include "EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using testsupport::tag;

// The parsed result is dereferenced without a check, so the text given here has to be a
// description that fromDescription accepts.
DateEdition edition(const std::string& description) {
    return *DateEdition::fromDescription(description);
}

// Gives a test body the Paris zone and a main queue that exist before its first editor. Paris is
// at +01:00 in winter and +02:00 in summer, and the expected values of the tests below are worked
// out from that.
class DateEditionTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so TZ already names Paris when tzset
    // makes the C library read it. Without the call, conversions could still use the zone read
    // earlier in the process.
    DateEditionTest() { tzset(); }

    testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
    // As a member of the fixture it outlives the editors, which are local to the test bodies.
    platform::ManualMainQueue mainQueue;
};

// Today's date in the form of a date part.
std::string today() {
    // The day is that of the zone in force at the call, Paris inside the fixture. It stands in for
    // the day that a time part alone cannot give to an empty full date.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Holds the ten characters of a date such as 2021:06:05 and the terminator.
    char text[16];
    std::strftime(text, sizeof text, "%Y:%m:%d", &local);
    return text;
}

} // namespace

// A copy takes from the source what it has, day or time of day, and fills the rest from the
// destination: day 2021:06:05 into 2019:01:01 10:11:12 gives 2021:06:05 10:11:12. A day copied
// into a time part therefore leaves the time as it was. The GPS stamps are the exception to local
// time, as they are read and written in UTC.
TEST_F(DateEditionTest, CopyJoinsTheDayAndTheTimeOfDayAcrossKinds) {
    struct Case {
        // More than a label for failures: the loop looks for the word "restores" in it and then
        // makes an edit before the copy. Rewording a case can change what it tests.
        const char* what;
        testsupport::RawValues values;
        const char* from;
        const char* to;
        std::optional<std::string> expected;
    };
    // In June Paris is two hours ahead of UTC, so 14:30:00 becomes GPS time 12:30:00, and 00:30:00
    // on the 5th falls on the GPS day of the 4th. For XMP:ModifyDate, 14:30:00 at +02:00 is
    // 15:30:00 at +03:00; its two fraction digits are kept as a form and filled with zeros, since
    // the source has no fraction. A whole date that holds only a day counts as its local midnight
    // when a time is needed: 2021:06:05 gives GPS time 22:00:00 on the 4th.
    const Case cases[] = {
        {"full date into a date part",
         {{"EXIF:DateTimeOriginal", "2021:06:05 14:30:00"}, {"EXIF:GPSDateStamp", "2000:01:01"}},
         "EXIF:DateTimeOriginal",
         "EXIF:GPSDateStamp",
         "2021:06:05"},
        {"full date into a GPS time part, in UTC",
         {{"EXIF:DateTimeOriginal", "2021:06:05 14:30:00"}, {"EXIF:GPSTimeStamp", "01:02:03"}},
         "EXIF:DateTimeOriginal",
         "EXIF:GPSTimeStamp",
         "12:30:00"},
        {"full date into an empty date part",
         {{"EXIF:DateTimeOriginal", "2021:06:05 14:30:00"}},
         "EXIF:DateTimeOriginal",
         "EXIF:GPSDateStamp",
         "2021:06:05"},
        {"full date into an empty GPS time part, in UTC",
         {{"EXIF:DateTimeOriginal", "2021:06:05 14:30:00"}},
         "EXIF:DateTimeOriginal",
         "EXIF:GPSTimeStamp",
         "12:30:00"},
        {"full date into the GPS stamps, the UTC day",
         {{"EXIF:DateTimeOriginal", "2021:06:05 00:30:00"},
          {"EXIF:GPSDateStamp", "2000:01:01"},
          {"EXIF:GPSTimeStamp", "01:02:03"}},
         "EXIF:DateTimeOriginal",
         "EXIF:GPSDateStamp",
         "2021:06:04"},
        {"a date-only full date stays a day",
         {{"EXIF:DateTimeOriginal", "2021:06:05 14:30:00"}, {"XMP:DateCreated", "2020:02:03"}},
         "EXIF:DateTimeOriginal",
         "XMP:DateCreated",
         "2021:06:05"},
        {"fraction and offset of the destination, the source read on the file's clock",
         {{"EXIF:DateTimeOriginal", "2021:06:05 14:30:00"},
          {"EXIF:OffsetTimeOriginal", "+02:00"},
          {"XMP:ModifyDate", "2020:02:03 04:05:06.25+03:00"}},
         "EXIF:DateTimeOriginal",
         "XMP:ModifyDate",
         "2021:06:05 15:30:00.00+03:00"},
        {"from a GPS stamp pair, read in UTC",
         {{"EXIF:GPSDateStamp", "2021:06:05"},
          {"EXIF:GPSTimeStamp", "22:30:00"},
          {"EXIF:DateTimeOriginal", "2019:01:01 10:11:12"}},
         "EXIF:GPSTimeStamp",
         "EXIF:DateTimeOriginal",
         "2021:06:06 00:30:00"},
        {"IPTC time with the offset of the date's own day",
         {{"EXIF:DateTimeOriginal", "2021:06:05 14:30:00"}, {"IPTC:TimeCreated", "01:02:03"}},
         "EXIF:DateTimeOriginal",
         "IPTC:TimeCreated",
         "14:30:00+02:00"},
        {"date part keeps the time of the full date",
         {{"EXIF:GPSDateStamp", "2021:06:05"}, {"EXIF:DateTimeOriginal", "2019:01:01 10:11:12"}},
         "EXIF:GPSDateStamp",
         "EXIF:DateTimeOriginal",
         "2021:06:05 10:11:12"},
        {"time part keeps the day of the full date",
         {{"EXIF:GPSTimeStamp", "08:09:10"}, {"EXIF:DateTimeOriginal", "2019:01:01 10:11:12"}},
         "EXIF:GPSTimeStamp",
         "EXIF:DateTimeOriginal",
         "2019:01:01 08:09:10"},
        {"date part into an empty full date",
         {{"EXIF:GPSDateStamp", "2021:06:05"}},
         "EXIF:GPSDateStamp",
         "EXIF:DateTimeOriginal",
         "2021:06:05 00:00:00"},
        {"time part into an empty full date",
         {{"EXIF:GPSTimeStamp", "08:09:10"}},
         "EXIF:GPSTimeStamp",
         "EXIF:DateTimeOriginal",
         today() + " 08:09:10"},
        {"date part into a time part",
         {{"EXIF:GPSDateStamp", "2021:06:05"}, {"EXIF:GPSTimeStamp", "08:09:10"}},
         "EXIF:GPSDateStamp",
         "EXIF:GPSTimeStamp",
         "08:09:10"},
        {"a day alone of a whole date into the GPS time, its midnight in UTC",
         {{"XMP:DateCreated", "2021:06:05"}, {"EXIF:GPSTimeStamp", "01:02:03"}},
         "XMP:DateCreated",
         "EXIF:GPSTimeStamp",
         "22:00:00"},
        {"a day alone of a whole date into the GPS day, the UTC day of its midnight",
         {{"XMP:DateCreated", "2021:06:05"}},
         "XMP:DateCreated",
         "EXIF:GPSDateStamp",
         "2021:06:04"},
        {"a day alone of a whole date into a date with an offset, its midnight on the file's clock",
         {{"XMP:DateCreated", "2021:06:05"},
          {"EXIF:OffsetTime", "+02:00"},
          {"XMP:ModifyDate", "2020:02:03 04:05:06+03:00"}},
         "XMP:DateCreated",
         "XMP:ModifyDate",
         "2021:06:05 01:00:00+03:00"},
        {"a day alone of a whole date into another one stays a day",
         {{"XMP:DateCreated", "2021:06:05"}, {"XMP:MetadataDate", "2020:02:03"}},
         "XMP:DateCreated",
         "XMP:MetadataDate",
         "2021:06:05"},
        {"full dates of two kinds",
         {{"XMP:DateCreated", "2020:02:03 04:05:06"}, {"EXIF:DateTimeOriginal", "2019:01:01 10:11:12"}},
         "XMP:DateCreated",
         "EXIF:DateTimeOriginal",
         "2020:02:03 04:05:06"},
        {"from a tag without value restores",
         {{"EXIF:DateTimeOriginal", "2019:01:01 10:11:12"}},
         "EXIF:CreateDate",
         "EXIF:DateTimeOriginal",
         "2019:01:01 10:11:12"},
        {"from a text that is no date restores",
         {{"EXIF:GPSDateStamp", "someday"}, {"EXIF:DateTimeOriginal", "2019:01:01 10:11:12"}},
         "EXIF:GPSDateStamp",
         "EXIF:DateTimeOriginal",
         "2019:01:01 10:11:12"},
    };
    for (const auto& c : cases) {
        const auto editor = testsupport::editorWithValues("photo.jpg", c.values);
        // The pending edit lets the case tell a restore from a copy that does nothing. If copyDate
        // merely returned on a source without a usable date, 1999:09:09 09:09:09 would remain and
        // the comparison would fail.
        if (std::string(c.what).find("restores") != std::string::npos)
            editor->setValue(std::string("1999:09:09 09:09:09"), tag(c.to));
        copyDate(*editor, tag(c.from), tag(c.to));
        EXPECT_EQ(editor->currentValue(tag(c.to)), c.expected) << c.what;
    }
}

// An unknown name is tried once as source and once as destination on the same editor, so the
// single check at the end covers both calls. Neither may throw or leave an edit behind.
TEST_F(DateEditionTest, CopyFromOrToANameOutsideTheCatalogueDoesNothing) {
    const auto editor = testsupport::editorWithValues("photo.jpg", {{"EXIF:DateTimeOriginal", "2019:01:01 10:11:12"}});
    copyDate(*editor, tag("Nowhere:Date"), tag("EXIF:DateTimeOriginal"));
    copyDate(*editor, tag("EXIF:DateTimeOriginal"), tag("Nowhere:Date"));
    EXPECT_FALSE(editor->isEdited());
}

TEST_F(DateEditionTest, EditionsOfOneDateTag) {
    struct Case {
        const char* what;
        // Without a value the tag is left out of the editor's raw values, which is not the same as
        // a tag holding an empty text.
        std::optional<std::string> current;
        DateEdition edition;
        const char* name;
        // No value means that the tag is still absent, while an empty text is what a removed tag
        // reads as.
        std::optional<std::string> expected;
        // Checked beside the value because the value alone cannot show whether the edition was
        // applied: a removal aimed at the text tag EXIF:Artist has to leave both "A" and an
        // unedited editor.
        bool edited;
    };
    const auto original = std::optional<std::string>("2021:03:07 09:05:00");
    // A shift needs a date to start from, so an empty tag stays empty, while a select brings a
    // whole date of its own and fills it. The shift back crosses a month: 7 March 09:05 less seven
    // days is 28 February 09:05, and ten hours less is 27 February 23:05. An update replaces only
    // the fields it names.
    const Case cases[] = {
        {"shift of an empty tag", std::nullopt, edition("SHIFT(hh: 1)"), "EXIF:DateTimeOriginal", std::nullopt, false},
        {"select into an empty tag", std::nullopt, edition("SELECT(YY: 2020, MM: 1, DD: 2, hh: 3, mm: 4, ss: 5)"),
         "EXIF:DateTimeOriginal", "2020:01:02 03:04:05", true},
        {"shift back", original, edition("SHIFT(DD: -7, hh: -10)"), "EXIF:DateTimeOriginal", "2021:02:27 23:05:00",
         true},
        {"update of the year only", original, edition("UPDATE(YY: 2000)"), "EXIF:DateTimeOriginal",
         "2000:03:07 09:05:00", true},
        {"remove", original, DateEdition::remove(), "EXIF:DateTimeOriginal", "", true},
        {"remove on a text tag", std::string("A"), DateEdition::remove(), "EXIF:Artist", "A", false},
        {"shift of a date part", std::string("2021:12:31"), edition("SHIFT(DD: 1)"), "EXIF:GPSDateStamp", "2022:01:01",
         true},
    };
    for (const auto& c : cases) {
        testsupport::RawValues values;
        if (c.current)
            values.emplace_back(c.name, *c.current);
        const auto editor = testsupport::editorWithValues("photo.jpg", values);
        // The unknown name comes first on purpose: it has to be passed over without stopping the
        // edition of the name after it, and without marking the editor as edited.
        editDate(*editor, c.edition, std::vector<TagName>{tag("Nowhere:Date"), tag(c.name)});
        EXPECT_EQ(editor->currentValue(tag(c.name)), c.expected) << c.what;
        EXPECT_EQ(editor->isEdited(), c.edited) << c.what;
    }
}

TEST_F(DateEditionTest, RestoreDropsThePendingEdit) {
    const auto editor = testsupport::editorWithValues("photo.jpg", {{"EXIF:DateTimeOriginal", "2021:03:07 09:05:00"}});
    editDate(*editor, edition("SHIFT(YY: 1)"), TagItems::itemEXIFDateTimeOriginal());
    EXPECT_EQ(editor->currentValue(tag("EXIF:DateTimeOriginal")), "2022:03:07 09:05:00");
    // Takes back the shift to 2022. The check that follows asks the whole editor, so an edit left
    // on another tag would fail it too.
    editDate(*editor, DateEdition::restore(), TagItems::itemEXIFDateTimeOriginal());
    EXPECT_FALSE(editor->isEdited());
}

// One side records an offset and the other does not, so the digits cannot simply be carried over.
// 14:30:00+00:00 in June is written as 16:30:00 in a tag without an offset, which is read and
// written as Paris time.
TEST_F(DateEditionTest, CopyBetweenZonedAndLocalDatesGoesThroughTheInstant) {
    const auto editor =
        testsupport::editorWithValues("clip.mov", {{"QuickTime:CreationDate", "2021:06:05 14:30:00+00:00"},
                                                   {"XMP:DateCreated", "2020:01:02 03:04:05"}});
    copyDate(*editor, tag("QuickTime:CreationDate"), tag("XMP:DateCreated"));
    EXPECT_EQ(editor->currentValue(tag("XMP:DateCreated")), "2021:06:05 16:30:00") << "written as local time";
    // Setting no value drops the edit made by the first copy, so the copy back starts from the
    // file's own 2020:01:02 03:04:05.
    editor->setValue(std::nullopt, tag("XMP:DateCreated"));
    // The destination recorded +00:00, yet the result carries +01:00, the offset of Paris in
    // January. QuickTime:CreationDate thus differs from XMP:ModifyDate in the table above, which
    // keeps the offset it had.
    copyDate(*editor, tag("XMP:DateCreated"), tag("QuickTime:CreationDate"));
    EXPECT_EQ(editor->currentValue(tag("QuickTime:CreationDate")), "2020:01:02 03:04:05+01:00")
        << "written with the moment's own offset, the local one";

    // At 23:30 UTC on 5 June it is already 01:30 on the 6th in Paris, so a GPS day taken from
    // local time would come out one day late.
    const auto photo = testsupport::editorWithValues(
        "photo.jpg", {{"QuickTime:CreationDate", "2021:06:05 23:30:00+00:00"}, {"EXIF:GPSDateStamp", "2000:01:01"}});
    copyDate(*photo, tag("QuickTime:CreationDate"), tag("EXIF:GPSDateStamp"));
    EXPECT_EQ(photo->currentValue(tag("EXIF:GPSDateStamp")), "2021:06:05") << "the UTC day of the instant";
}

// A select names a moment on the user's clock, even when the file records another offset. Each tag
// then shows that moment in the form it already had: with Z, with its own offset, with as many
// fraction digits, or as a day alone.
TEST_F(DateEditionTest, ASetIsOneMomentInTheFormOfEveryTag) {
    const auto editor = testsupport::editorWithValues("photo.jpg", {{"EXIF:DateTimeOriginal", "2020:01:01 00:00:00"},
                                                                    {"EXIF:GPSDateStamp", "2020:01:01"},
                                                                    {"EXIF:GPSTimeStamp", "00:00:00"},
                                                                    {"XMP:ModifyDate", "2020:01:01 00:00:00Z"},
                                                                    {"XMP:MetadataDate", "2020:01:01 00:00:00.5-03:30"},
                                                                    {"XMP:DateCreated", "2020:01:01"},
                                                                    {"IPTC:DateCreated", "2020:01:01"},
                                                                    {"IPTC:TimeCreated", "00:00:00+03:00"}});
    // Read in Paris; the file's clock is the offset of its IPTC copy.
    editDate(*editor, edition("SELECT(YY: 2024, MM: 2, DD: 10, hh: 12, mm: 34, ss: 56)"), editor->currentTagNames());
    // 12:34:56 in Paris in February is 11:34:56 UTC. That is 14:34:56 at the +03:00 of the IPTC
    // time, which the EXIF date without an offset follows too, and 08:04:56 at -03:30, where the
    // old fraction .5 becomes .0.
    const std::vector<std::pair<const char*, const char*>> expected{{"EXIF:DateTimeOriginal", "2024:02:10 14:34:56"},
                                                                    {"EXIF:GPSDateStamp", "2024:02:10"},
                                                                    {"EXIF:GPSTimeStamp", "11:34:56"},
                                                                    {"XMP:ModifyDate", "2024:02:10 11:34:56Z"},
                                                                    {"XMP:MetadataDate", "2024:02:10 08:04:56.0-03:30"},
                                                                    {"XMP:DateCreated", "2024:02:10"},
                                                                    {"IPTC:DateCreated", "2024:02:10"},
                                                                    {"IPTC:TimeCreated", "14:34:56+03:00"}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(editor->currentValue(tag(name)), value) << name;
}

// A date that cannot take the edition must not hold back the others, and must not be changed to
// something near it. The message is expected to name the file and either the tag or the time that
// does not exist.
TEST_F(DateEditionTest, DatesThatCannotBeWrittenAsAskedKeepTheirValueAndAreNamed) {
    struct Case {
        const char* what;
        testsupport::RawValues values;
        const char* edition;
        // Fragments that must each occur somewhere in the message; their order and the text
        // between them are not checked.
        std::vector<std::string> named;
    };
    // EXIF:CreateDate is chosen so that the same edition works on it: 31 exists in January but not
    // in February, and 02:00 exists on 29 January but not on 31 March 2024, when Paris goes from
    // 02:00 to 03:00. The last case has no second date, because a select gives one moment to the
    // whole file and so fails for it as a whole.
    const Case cases[] = {
        {"a day the month lacks",
         {{"EXIF:DateTimeOriginal", "2024:02:29 10:00:00"}, {"EXIF:CreateDate", "2024:01:29 10:00:00"}},
         "UPDATE(DD: 31)",
         {"photo.jpg", "EXIF Date/Time Original", "day or at a time that the calendar does not have"}},
        {"past the year 9999",
         {{"EXIF:DateTimeOriginal", "9999:12:31 23:30:00"}, {"EXIF:CreateDate", "2024:01:29 10:00:00"}},
         "SHIFT(hh: 1)",
         {"photo.jpg", "EXIF Date/Time Original", "outside the years 1 to 9999"}},
        {"before the year 1",
         {{"EXIF:DateTimeOriginal", "0001:01:01 10:00:00"}, {"EXIF:CreateDate", "2024:01:29 10:00:00"}},
         "SHIFT(DD: -1)",
         {"photo.jpg", "EXIF Date/Time Original", "outside the years 1 to 9999"}},
        {"an update to an hour the zone skips",
         {{"EXIF:DateTimeOriginal", "2024:03:31 10:00:00"}, {"EXIF:CreateDate", "2024:01:29 10:00:00"}},
         "UPDATE(hh: 2)",
         {"photo.jpg", "EXIF Date/Time Original", "day or at a time that the calendar does not have"}},
        {"a time the zone skips",
         {{"EXIF:DateTimeOriginal", "2024:02:29 10:00:00"}},
         "SELECT(YY: 2024, MM: 3, DD: 31, hh: 2, mm: 30, ss: 0)",
         {"photo.jpg", "2024-03-31 02:30:00 does not exist in the time zone Europe/Paris"}},
    };
    for (const auto& c : cases) {
        const auto editor = testsupport::editorWithValues("photo.jpg", c.values);
        // Stays empty if editDate does not throw, and then the search for the fragments fails, so
        // a missing exception is caught without a check of its own.
        std::string message;
        try {
            editDate(*editor, edition(c.edition), editor->currentTagNames());
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        for (const auto& part : c.named)
            EXPECT_NE(message.find(part), std::string::npos) << c.what << ": " << message;
        EXPECT_FALSE(editor->isValueEdited(tag("EXIF:DateTimeOriginal"))) << c.what;
        // The exception does not mean that nothing happened: the dates that could take the edition
        // hold it as a pending edit when editDate throws. The select case has a single value and
        // is left out here.
        if (c.values.size() > 1) {
            EXPECT_TRUE(editor->isValueEdited(tag("EXIF:CreateDate"))) << c.what << ": the other dates are edited";
        }
    }
}

// The old IPTC day lies in January and the copied one at the end of March, so an offset taken from
// the day being replaced would come out as -03:30 instead of -02:30.
TEST(DateEditionZoneTest, AnIPTCTimeTakesTheOffsetOfItsOwnDay) {
    // St John's is at -03:30 in winter, -02:30 from March on.
    const testsupport::ScopedEnvironment zone{"TZ", "America/St_Johns"};
    tzset();
    platform::ManualMainQueue mainQueue;
    const auto editor = testsupport::editorWithValues("photo.jpg", {{"EXIF:DateTimeOriginal", "2024:03:30 23:30:00"},
                                                                    {"IPTC:DateCreated", "2020:01:01"},
                                                                    {"IPTC:TimeCreated", "00:00:00"}});
    // Only the time tag is named, but the IPTC day has to follow it, since the two together hold
    // one moment. The day stays the 30th, as IPTC is written in local time; in UTC it would
    // already be the 31st.
    copyDate(*editor, tag("EXIF:DateTimeOriginal"), tag("IPTC:TimeCreated"));
    EXPECT_EQ(editor->currentValue(tag("IPTC:DateCreated")), "2024:03:30");
    EXPECT_EQ(editor->currentValue(tag("IPTC:TimeCreated")), "23:30:00-02:30");
    tzset();
}

// An hour after 23:30 crosses midnight and the year, which a time shifted alone could not pass on
// to its day. Both names are in the list given to editDate, yet the pair may move only once:
// 00:30:00, not 01:30:00.
TEST_F(DateEditionTest, PentaxsDateAndTimeMoveAsOneMoment) {
    const auto editor =
        testsupport::editorWithValues("photo.pef", {{"Pentax:Date", "2024:12:31"}, {"Pentax:Time", "23:30:00"}});
    editDate(*editor, edition("SHIFT(hh: 1)"), editor->currentTagNames());
    EXPECT_EQ(editor->currentValue(tag("Pentax:Date")), "2025:01:01");
    EXPECT_EQ(editor->currentValue(tag("Pentax:Time")), "00:30:00");
}

namespace {

// One run in a zone of its own. The tags named in the expected values are the ones compared, so a
// tag left out of them, such as the GPS day in the last case, goes unchecked.
struct ZonedCase {
    const char* what;
    const char* zone;
    testsupport::RawValues values;
    const char* edition;
    testsupport::RawValues expected;
};

} // namespace

// Every tag of a file moves to one moment: set or moved on the clock of the offset the file records, else on the wall
// clock of the user's zone, each written in its own form, the offset and fraction the file records for a date
// included.
TEST(DateEditionMomentTest, AnUpdateOrAShiftLeavesEveryTagOnOneMoment) {
    platform::ManualMainQueue mainQueue;
    // GPS stamps follow the moment, not the fields of the edition: with UPDATE(DD: 20), 00:30 in
    // Paris leaves them on the 19th, and 21:00 in St John's, 00:30 UTC the next day, on the 21st.
    // A shift of 01:30 into the skipped hour goes on to 03:30, one real hour later, where an
    // update to that hour is refused. In the last case the -03:00 recorded for one date serves the
    // other as well, so hour 12 is 15:00 UTC.
    const ZonedCase cases[] = {
        {"a shift across the end of summer time, of a file that records no offset, on the user's clock",
         "Europe/Paris",
         {{"EXIF:DateTimeOriginal", "2024:10:27 03:30:00"},
          {"EXIF:GPSDateStamp", "2024:10:27"},
          {"EXIF:GPSTimeStamp", "02:30:00"}},
         "SHIFT(DD: -1, hh: -3)",
         {{"EXIF:DateTimeOriginal", "2024:10:26 00:30:00"},
          {"EXIF:GPSDateStamp", "2024:10:25"},
          {"EXIF:GPSTimeStamp", "22:30:00"}}},
        {"a shift across the end of summer time, of a file whose copies record +01:00, on that clock",
         "Europe/Paris",
         {{"EXIF:DateTimeOriginal", "2024:10:27 03:30:00"},
          {"EXIF:GPSDateStamp", "2024:10:27"},
          {"EXIF:GPSTimeStamp", "02:30:00"},
          {"XMP:DateTimeOriginal", "2024:10:27 03:30:00+01:00"},
          {"IPTC:DateCreated", "2024:10:27"},
          {"IPTC:TimeCreated", "03:30:00+01:00"}},
         "SHIFT(DD: -1, hh: -3)",
         {{"EXIF:DateTimeOriginal", "2024:10:26 00:30:00"},
          {"EXIF:GPSDateStamp", "2024:10:25"},
          {"EXIF:GPSTimeStamp", "23:30:00"},
          {"XMP:DateTimeOriginal", "2024:10:26 00:30:00+01:00"},
          {"IPTC:DateCreated", "2024:10:26"},
          {"IPTC:TimeCreated", "00:30:00+01:00"}}},
        {"a shift by months of a date with its recorded offset, on that clock across summer time",
         "Europe/Paris",
         {{"EXIF:DateTimeOriginal", "2018:02:21 12:08:56"},
          {"EXIF:OffsetTimeOriginal", "+00:00"},
          {"EXIF:CreateDate", "2018:02:21 12:08:56"},
          {"EXIF:GPSDateStamp", "2018:02:21"},
          {"EXIF:GPSTimeStamp", "12:08:56"},
          {"QuickTime:CreateDate", "2018:02:21 13:08:56+01:00"}},
         "SHIFT(MM: 2)",
         {{"EXIF:DateTimeOriginal", "2018:04:21 12:08:56"},
          {"EXIF:OffsetTimeOriginal", "+00:00"},
          {"EXIF:CreateDate", "2018:04:21 12:08:56"},
          {"EXIF:GPSDateStamp", "2018:04:21"},
          {"EXIF:GPSTimeStamp", "12:08:56"},
          {"QuickTime:CreateDate", "2018:04:21 13:08:56+01:00"}}},
        {"a shift into the hour summer time skips",
         "Europe/Paris",
         {{"EXIF:DateTimeOriginal", "2024:03:31 01:30:00"},
          {"EXIF:GPSDateStamp", "2024:03:31"},
          {"EXIF:GPSTimeStamp", "00:30:00"}},
         "SHIFT(hh: 1)",
         {{"EXIF:DateTimeOriginal", "2024:03:31 03:30:00"},
          {"EXIF:GPSDateStamp", "2024:03:31"},
          {"EXIF:GPSTimeStamp", "01:30:00"}}},
        {"a shift of a date with its recorded offset and fraction",
         "Europe/Paris",
         {{"EXIF:DateTimeOriginal", "2024:12:31 23:30:00"},
          {"EXIF:SubSecTimeOriginal", "75"},
          {"EXIF:OffsetTimeOriginal", "-03:30"}},
         "SHIFT(ss: 30)",
         {{"EXIF:DateTimeOriginal", "2024:12:31 23:30:30"},
          {"EXIF:SubSecTimeOriginal", "75"},
          {"EXIF:OffsetTimeOriginal", "-03:30"}}},
        {"an update of the day in Paris",
         "Europe/Paris",
         {{"EXIF:DateTimeOriginal", "2024:01:16 00:30:00"},
          {"EXIF:GPSDateStamp", "2024:01:15"},
          {"EXIF:GPSTimeStamp", "23:30:00"},
          {"XMP:DateTimeOriginal", "2024:01:16 00:30:00+01:00"},
          {"IPTC:DateCreated", "2024:01:16"},
          {"IPTC:TimeCreated", "00:30:00+01:00"}},
         "UPDATE(DD: 20)",
         {{"EXIF:DateTimeOriginal", "2024:01:20 00:30:00"},
          {"EXIF:GPSDateStamp", "2024:01:19"},
          {"EXIF:GPSTimeStamp", "23:30:00"},
          {"XMP:DateTimeOriginal", "2024:01:20 00:30:00+01:00"},
          {"IPTC:DateCreated", "2024:01:20"},
          {"IPTC:TimeCreated", "00:30:00+01:00"}}},
        {"an update of the day in St John's",
         "America/St_Johns",
         {{"EXIF:DateTimeOriginal", "2024:01:15 21:00:00"},
          {"EXIF:GPSDateStamp", "2024:01:16"},
          {"EXIF:GPSTimeStamp", "00:30:00"}},
         "UPDATE(DD: 20)",
         {{"EXIF:DateTimeOriginal", "2024:01:20 21:00:00"},
          {"EXIF:GPSDateStamp", "2024:01:21"},
          {"EXIF:GPSTimeStamp", "00:30:00"}}},
        {"an update of the hour puts it on the clock the file records, for a date without an offset of its own too",
         "Europe/Paris",
         {{"EXIF:DateTimeOriginal", "2024:02:10 08:00:00"},
          {"EXIF:GPSDateStamp", "2024:02:10"},
          {"EXIF:GPSTimeStamp", "11:00:00"},
          {"EXIF:CreateDate", "2024:02:10 04:00:00"},
          {"EXIF:OffsetTimeDigitized", "-03:00"}},
         "UPDATE(hh: 12)",
         {{"EXIF:DateTimeOriginal", "2024:02:10 12:00:00"},
          {"EXIF:GPSTimeStamp", "15:00:00"},
          {"EXIF:CreateDate", "2024:02:10 12:00:00"},
          {"EXIF:OffsetTimeDigitized", "-03:00"}}},
    };
    for (const auto& c : cases) {
        // Scoped to the loop body, so one case's zone object is gone before the next is made. The
        // tzset after it has to come before the editor reads any date.
        const testsupport::ScopedEnvironment zone{"TZ", c.zone};
        tzset();
        const auto editor = testsupport::editorWithValues("photo.jpg", c.values);
        editDate(*editor, edition(c.edition), editor->currentTagNames());
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(editor->currentValue(tag(name)), value) << c.what << ": " << name;
    }
    // The last case's zone object no longer exists here, so the C library takes up the TZ that is
    // now in the environment.
    tzset();
}

// The source is 00:30:00.5 at -03:30, and Paris plays no part in reading it. The same moment is
// 04:00:00.5 UTC for the GPS time and 07:00:00 at the +03:00 that EXIF:CreateDate keeps.
TEST_F(DateEditionTest, CopyReadsTheDateWithTheOffsetAndFractionTheFileRecords) {
    const auto editor = testsupport::editorWithValues("photo.jpg", {{"EXIF:DateTimeOriginal", "2024:01:01 00:30:00"},
                                                                    {"EXIF:OffsetTimeOriginal", "-03:30"},
                                                                    {"EXIF:SubSecTimeOriginal", "5"},
                                                                    {"EXIF:CreateDate", "2023:05:05 05:05:05"},
                                                                    {"EXIF:SubSecTimeDigitized", "25"},
                                                                    {"EXIF:OffsetTimeDigitized", "+03:00"},
                                                                    {"EXIF:GPSDateStamp", "2023:05:05"},
                                                                    {"EXIF:GPSTimeStamp", "05:05:05"},
                                                                    {"IPTC:DateCreated", "2023:05:05"},
                                                                    {"IPTC:TimeCreated", "05:05:05+01:00"},
                                                                    {"XMP:DateTimeOriginal", "2023:05:05 05:05:05"}});
    // The copies run one after another on the same editor, so each also has to leave the source
    // and the tags already written as they are.
    for (const char* name : {"EXIF:CreateDate", "EXIF:GPSDateStamp", "EXIF:GPSTimeStamp", "IPTC:DateCreated",
                             "IPTC:TimeCreated", "XMP:DateTimeOriginal"})
        copyDate(*editor, tag("EXIF:DateTimeOriginal"), tag(name));
    // The fraction follows the form of the destination: .5 becomes 50 where two digits stood, and
    // is dropped for the XMP date, which had none. The IPTC time gives up its +01:00 for the
    // source's -03:30. The source's own offset and fraction are listed last to show that copying
    // does not touch them.
    const std::vector<std::pair<const char*, const char*>> expected{
        {"EXIF:GPSDateStamp", "2024:01:01"},        {"EXIF:GPSTimeStamp", "04:00:00.5"},
        {"IPTC:DateCreated", "2024:01:01"},         {"IPTC:TimeCreated", "00:30:00-03:30"},
        {"EXIF:CreateDate", "2024:01:01 07:00:00"}, {"EXIF:SubSecTimeDigitized", "50"},
        {"EXIF:OffsetTimeDigitized", "+03:00"},     {"XMP:DateTimeOriginal", "2024:01:01 00:30:00"},
        {"EXIF:SubSecTimeOriginal", "5"},           {"EXIF:OffsetTimeOriginal", "-03:30"}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(editor->currentValue(tag(name)), value) << name;
}

TEST_F(DateEditionTest, ADateIsRestoredAndRemovedWithItsOffsetAndFraction) {
    const auto editor = testsupport::editorWithValues("photo.jpg", {{"EXIF:DateTimeOriginal", "2024:01:01 00:30:00"},
                                                                    {"EXIF:OffsetTimeOriginal", "-03:30"},
                                                                    {"EXIF:SubSecTimeOriginal", "5"}});
    // Only the offset and the fraction are edited, not the date itself. Restoring the date has to
    // drop these two edits as well, or the old time would be read with a new offset.
    editor->setValue(std::string("+01:00"), tag("EXIF:OffsetTimeOriginal"));
    editor->setValue(std::string("7"), tag("EXIF:SubSecTimeOriginal"));
    editDate(*editor, DateEdition::restore(), TagItems::itemEXIFDateTimeOriginal());
    EXPECT_FALSE(editor->isEdited());
    // Runs on the restored editor, so the empty texts come from this removal alone. One name is
    // given and three tags are emptied, which leaves no offset or fraction behind without its
    // date.
    editDate(*editor, DateEdition::remove(), TagItems::itemEXIFDateTimeOriginal());
    for (const char* name : {"EXIF:DateTimeOriginal", "EXIF:OffsetTimeOriginal", "EXIF:SubSecTimeOriginal"})
        EXPECT_EQ(editor->currentValue(tag(name)), "") << name;
}
