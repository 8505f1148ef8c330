/*
 * Runs the window's rotate, date and restore commands on JPEGs in a temporary folder and checks
 * what ends up in the editor or in the file. The usual path is to open a file with known tags,
 * script the answer to the coming sheet, perform the selector, wait for the script and the tasks,
 * save, and read the tags back with exiftool. The script has to be set before the command is
 * performed. It is shared, so its count of answers is compared with one taken earlier to prove
 * that no further alert came up. Where the time zone matters, it is set before the world is built.
 */
#include "ActionsWorld.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>

namespace {

using actionstest::ActionsWorld;
using actionstest::storedValue;
using testsupport::ModalScript;

const TagName dateTimeOriginal("EXIF", "DateTimeOriginal");
const TagName createDate("EXIF", "CreateDate");

// Answers the Shift All Dates sheet: Shift by the hours, then OK.
ModalScript& shiftByHours(int hours) {
    // Returns the script, so that a caller can chain the answer to an alert that follows the
    // sheet.
    return ModalScript::current().sheet(1, [hours](QWidget& sheet) {
        QToolButton* shift = nullptr;
        // The segment is found by its translated title, the same key the sheet's text is compared
        // with, so the test does not depend on the language.
        for (auto* segment : sheet.findChildren<QToolButton*>())
            if (segment->text() == QString::fromStdString(TL("DateTimeActionShiftSegment")))
                shift = segment;
        ASSERT_TRUE(shift);
        QTest::mouseClick(shift, Qt::LeftButton);
        // The fields: day, month, year, hour, minute, second.
        const auto fields = sheet.findChildren<QSpinBox*>();
        // The fields are told apart by position alone. The count makes a changed layout fail here
        // instead of putting the hours into another unit.
        ASSERT_EQ(fields.size(), 6);
        fields[3]->setValue(hours);
    });
}

// Starts with one JPEG open in the preview section, holding two dates that differ in day and time.
// A failed assertion in `SetUp` keeps the test body from running.
class WindowActionsDates : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.open(
            {{"one.jpg", {"-EXIF:DateTimeOriginal=2024:05:06 07:08:09", "-EXIF:CreateDate=2020:01:01 00:00:00"}}}));
        ASSERT_TRUE(world.show(EditorContentSection::preview));
    }

    // The sheet answered, the edits done and saved. The file's creation date, which the tool sets only on other
    // systems, is left out of the dates: the save writes the others without an alert and leaves the file saved.
    void saveWhenEdited() {
        // The waits go in order: the script is used up, then the editor reports an edit, then the
        // tasks and the table come to rest. A save performed earlier could find nothing to write.
        ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
        const auto editor = world.files().files()[0]->editor();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return editor->isEdited(); }));
        ASSERT_TRUE(world.settle());
        EXPECT_FALSE(editor->isValueEdited(TagName("File", "FileCreateDate")));
        EXPECT_TRUE(world.window().perform("saveSelectedFiles:"));
        ASSERT_TRUE(world.settle());
        // Lets events still waiting run, so that a late alert would be in the count compared next.
        testsupport::pumpEvents();
        // The one extra answer is the date sheet itself; an alert from the save would make it two.
        EXPECT_EQ(ModalScript::current().answered(), answeredBefore + 1) << "no error alert";
        EXPECT_FALSE(editor->isEdited()) << "the date edit is written and done";
    }

    // Taken by the test just before it scripts the sheet that `saveWhenEdited` counts, so sheets
    // answered earlier, such as a cancelled one, stay out of the comparison.
    int answeredBefore = 0;

    std::filesystem::path file() const { return world.folder() / "one.jpg"; }

    ActionsWorld world;
};

// Orientation 6 is the EXIF value for an image to be shown turned 90 degrees clockwise. The
// command opens no sheet, so nothing is scripted.
TEST_F(WindowActionsDates, RotatingRightAndSavingWritesOrientationSix) {
    EXPECT_TRUE(world.window().perform("rotateRight:"));
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(world.window().perform("saveSelectedFiles:"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(storedValue(file(), "EXIF:Orientation"), "6");
}

TEST_F(WindowActionsDates, UpdatingAllDatesByTwoHoursMovesThem) {
    // Code 0 cancels the sheet. This round comes first, while the editor has no edit yet, so that
    // an edit slipping through would be seen.
    ModalScript::current().sheet(0);
    EXPECT_TRUE(world.window().perform("updateAllDates:"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(world.settle());
    testsupport::pumpEvents();
    EXPECT_FALSE(world.files().files()[0]->editor()->isEdited()) << "cancelled: nothing queued";

    answeredBefore = ModalScript::current().answered();
    shiftByHours(2);
    EXPECT_TRUE(world.window().perform("updateAllDates:"));
    saveWhenEdited();
    // Both dates move by the same amount and keep their own days: 07:08:09 becomes 09:08:09, and
    // 00:00:00 becomes 02:00:00. Setting one moment would have made them equal.
    EXPECT_EQ(storedValue(file(), "EXIF:DateTimeOriginal"), "2024:05:06 09:08:09");
    EXPECT_EQ(storedValue(file(), "EXIF:CreateDate"), "2020:01:01 02:00:00");
}

TEST_F(WindowActionsDates, SynchronisingFromTheChosenTagCopiesItIntoEveryDate) {
    // The sheet is accepted untouched, so the source tag has to come from this stored choice.
    UserDefaultsKeys::syncDateTimeChosenName().write(dateTimeOriginal);
    answeredBefore = ModalScript::current().answered();
    ModalScript::current().sheet(1);
    EXPECT_TRUE(world.window().perform("syncAllDates:"));
    saveWhenEdited();
    EXPECT_EQ(storedValue(file(), "EXIF:CreateDate"), "2024:05:06 07:08:09");
    EXPECT_EQ(storedValue(file(), "EXIF:DateTimeOriginal"), "2024:05:06 07:08:09");
    EXPECT_EQ(UserDefaultsKeys::syncDateTimeChosenName().read(), dateTimeOriginal) << "remembered";
}

} // namespace

namespace {

// Set All Dates from One in a time zone, on a file whose dates name one moment in their own forms.
class SetAllDatesFromOne : public ::testing::TestWithParam<const char*> {
protected:
    // Chooses EXIF Date/Time Original, saves, then saves an edit of another tag: both saves go through.
    void setFromDateTimeOriginalAndSaveTwice() {
        // The editor is kept across both saves, so the second one works from the state the first
        // one left.
        const auto editor = world.files().files()[0]->editor();
        UserDefaultsKeys::syncDateTimeChosenName().write(dateTimeOriginal);
        const int before = ModalScript::current().answered();
        ModalScript::current().sheet(1, [](QWidget& sheet) {
            EXPECT_TRUE(sheetText(sheet).find("File Modification Date") != std::string::npos)
                << "the sheet says which tags it sets";
            testsupport::Screenshot::write(sheet, "set-all-dates-from-one");
        });
        EXPECT_TRUE(world.window().perform("syncAllDates:"));
        ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return editor->isEdited(); }));
        ASSERT_TRUE(world.settle());
        EXPECT_TRUE(world.window().perform("saveSelectedFiles:"));
        ASSERT_TRUE(world.settle());
        testsupport::pumpEvents();
        EXPECT_FALSE(editor->isEdited()) << "saved";
        // This edit is made on the editor directly and needs no sheet. The count below therefore
        // still allows one answer for both saves together.
        editor->setValue(std::string("Someone"), TagName("EXIF", "Artist"));
        EXPECT_TRUE(world.window().perform("saveSelectedFiles:"));
        ASSERT_TRUE(world.settle());
        testsupport::pumpEvents();
        EXPECT_EQ(ModalScript::current().answered(), before + 1) << "no error alert";
        EXPECT_EQ(storedValue(file(), "EXIF:Artist"), "Someone") << "the later save is not refused";
    }

    // Joins the label texts with line breaks, so that a search cannot match across two labels.
    // Hidden labels are included.
    static std::string sheetText(QWidget& sheet) {
        std::string text;
        for (const auto* label : sheet.findChildren<QLabel*>())
            text += label->text().toStdString() + "\n";
        return text;
    }

    std::filesystem::path file() const { return world.folder() / "one.jpg"; }

    // Declared before `world`, because members are built in order and destroyed in reverse: the
    // zone is set before the window exists and lasts until it has gone.
    const testsupport::ScopedEnvironment zone{"TZ", GetParam()};
    ActionsWorld world;
};

TEST_P(SetAllDatesFromOne, EveryDateTakesTheMomentInItsOwnFormAndZone) {
    // 12:00 in Paris and 08:30 in St John's are 11:00 UTC in January.
    const std::string local = std::string(GetParam()) == "Europe/Paris" ? "12:00:00" : "07:30:00";
    // A parameter other than Paris takes the St John's values, so a zone added to the suite needs
    // its own time and offset here.
    const std::string offset = std::string(GetParam()) == "Europe/Paris" ? "+01:00" : "-03:30";
    ASSERT_TRUE(
        world.open({{"one.jpg",
                     {"-EXIF:DateTimeOriginal=2024:01:10 " + local, "-EXIF:CreateDate=2023:05:05 05:05:05",
                      "-GPS:GPSDateStamp=2024:01:10", "-GPS:GPSTimeStamp=09:00:00", "-IPTC:DateCreated=2023:05:05",
                      "-IPTC:TimeCreated=05:05:05" + offset, "-XMP-photoshop:DateCreated=2023:05:05",
                      "-XMP-xmp:ModifyDate=2023:05:05 05:05:05.25+03:00"}}}));
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    setFromDateTimeOriginalAndSaveTwice();
    EXPECT_EQ(storedValue(file(), "EXIF:CreateDate"), "2024:01:10 " + local);
    EXPECT_EQ(storedValue(file(), "GPS:GPSDateStamp"), "2024:01:10");
    // The old GPS time is not taken as a hint of the camera's offset. Against 12:00:00 in Paris,
    // 09:00:00 would suggest +03:00 and leave the stamp as it was.
    EXPECT_EQ(storedValue(file(), "GPS:GPSTimeStamp"), "11:00:00") << "UTC";
    EXPECT_EQ(storedValue(file(), "IPTC:DateCreated"), "2024:01:10");
    EXPECT_EQ(storedValue(file(), "IPTC:TimeCreated"), local + offset);
    EXPECT_EQ(storedValue(file(), "XMP-photoshop:DateCreated"), "2024:01:10") << "a day stays a day";
    // The tag keeps its own offset and its two fraction digits: 11:00 UTC is 14:00 at +03:00, and
    // the old .25 becomes .00.
    EXPECT_EQ(storedValue(file(), "XMP-xmp:ModifyDate"), "2024:01:10 14:00:00.00+03:00");
}

TEST_P(SetAllDatesFromOne, TheZoneOfAnIPTCCopyIsTheClockOfAFileThatRecordsNoOtherOffset) {
    // Whatever the zone the program runs in, and the offset it has on 30 March.
    ASSERT_TRUE(world.open(
        {{"one.jpg",
          {"-EXIF:DateTimeOriginal=2024:03:30 23:30:00", "-IPTC:DateCreated=2023:05:05",
           "-IPTC:TimeCreated=05:05:05+00:00", "-GPS:GPSDateStamp=2023:05:05", "-GPS:GPSTimeStamp=05:05:05"}}}));
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    setFromDateTimeOriginalAndSaveTwice();
    EXPECT_EQ(storedValue(file(), "IPTC:DateCreated"), "2024:03:30");
    EXPECT_EQ(storedValue(file(), "IPTC:TimeCreated"), "23:30:00+00:00");
    // With the program's zone instead, 23:30 would be 22:30 UTC in Paris, at +01:00 that day, and
    // 02:00 UTC on 31 March in St John's, at -02:30. The late hour thus makes a wrong offset show
    // in the time, and in St John's in the day as well.
    EXPECT_EQ(storedValue(file(), "GPS:GPSDateStamp"), "2024:03:30");
    EXPECT_EQ(storedValue(file(), "GPS:GPSTimeStamp"), "23:30:00");
}

TEST_P(SetAllDatesFromOne, TheOffsetTheFileRecordsMakesTheDateOneMoment) {
    // 00:30 at -03:30 is 04:00 UTC, whatever the zone the program runs in; the EXIF dates without an offset of their
    // own are on the camera's clock.
    ASSERT_TRUE(world.open({{"one.jpg",
                             {"-EXIF:DateTimeOriginal=2024:01:01 00:30:00", "-EXIF:OffsetTimeOriginal=-03:30",
                              "-EXIF:CreateDate=2023:05:05 05:05:05", "-EXIF:ModifyDate=2023:05:05 05:05:05",
                              "-GPS:GPSDateStamp=2023:05:05", "-GPS:GPSTimeStamp=05:05:05",
                              "-IPTC:DateCreated=2023:05:05", "-IPTC:TimeCreated=05:05:05+01:00"}}}));
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    setFromDateTimeOriginalAndSaveTwice();
    // The IPTC time starts at +01:00 and ends at -03:30: the offset recorded with the source date
    // wins over the one in the IPTC copy, which counts only when the file records no other. The
    // source date and its offset stay as they were.
    const std::vector<std::pair<const char*, std::string>> expected{{"GPS:GPSDateStamp", "2024:01:01"},
                                                                    {"GPS:GPSTimeStamp", "04:00:00"},
                                                                    {"IPTC:DateCreated", "2024:01:01"},
                                                                    {"IPTC:TimeCreated", "00:30:00-03:30"},
                                                                    {"EXIF:CreateDate", "2024:01:01 00:30:00"},
                                                                    {"EXIF:ModifyDate", "2024:01:01 00:30:00"},
                                                                    {"EXIF:DateTimeOriginal", "2024:01:01 00:30:00"},
                                                                    {"EXIF:OffsetTimeOriginal", "-03:30"}};
    for (const auto& [tag, value] : expected)
        EXPECT_EQ(storedValue(file(), tag), value) << tag;
}

TEST_P(SetAllDatesFromOne, TheFractionOfASecondMovesWithItsDate) {
    ASSERT_TRUE(
        world.open({{"one.jpg",
                     {"-EXIF:DateTimeOriginal=2024:01:01 00:30:00", "-EXIF:SubSecTimeOriginal=5",
                      "-EXIF:OffsetTimeOriginal=+00:00", "-EXIF:CreateDate=2023:05:05 05:05:05",
                      "-EXIF:SubSecTimeDigitized=25", "-GPS:GPSDateStamp=2023:05:05", "-GPS:GPSTimeStamp=05:05:05"}}}));
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    setFromDateTimeOriginalAndSaveTwice();
    // The digits are a fraction, not a whole number: "5" is half a second, which takes two digits
    // as "50". Padding it on the left would give "05", a twentieth of a second.
    EXPECT_EQ(storedValue(file(), "EXIF:SubSecTimeDigitized"), "50") << "in the digits the file had";
    // The recorded offset of +00:00 makes local time and UTC equal, so the clock time stays
    // 00:30:00 and the fraction is what is tested.
    EXPECT_EQ(storedValue(file(), "GPS:GPSTimeStamp"), "00:30:00.5");
    EXPECT_EQ(storedValue(file(), "EXIF:SubSecTimeOriginal"), "5");
}

INSTANTIATE_TEST_SUITE_P(Zones, SetAllDatesFromOne, ::testing::Values("Europe/Paris", "America/St_Johns"),
                         [](const auto& zone) {
                             std::string name = zone.param;
                             // Test names may hold only letters, digits and underscores, so
                             // "Europe/Paris" becomes "Europe_Paris".
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

} // namespace

namespace {

// exiv2's bug937 sample holds its XMP-microsoft RatingPercent twice (63 and 75), which ExifTool would make one value
// if it wrote the XMP again: Shift All Dates names the XMP dates it leaves as they are, and the save writes the others,
// the IPTC time in whole seconds, without touching the XMP.
TEST(ShiftAllDates, AFileWhoseXMPHoldsATagTwiceKeepsItsXMPDatesAndSavesTheOthers) {
    const testsupport::ScopedEnvironment zone("TZ", "Europe/Madrid");
    // The C library keeps the zone it has read, so it is told to read TZ again after the change.
    tzset();
    ActionsWorld world;
    const auto file = world.folder() / "exiv2-bug937.jpg";
    std::filesystem::copy_file(testsupport::sharedFixture("carried-next/exiv2-bug937.jpg"), file);
    // Copying a file carries its permissions over, and the copy of a read-only fixture could not
    // be saved.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    // The packet as it is before the edit, kept to be compared byte for byte after the save.
    const auto packet = testsupport::exiftool({"-b", "-XMP", file.string()});
    ASSERT_TRUE(world.editor().openAndWait({file}, 1));
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    world.files().selectAllFiles();
    ASSERT_TRUE(world.settle());
    // The sheet is answered first and the alert after it. The expected text stops inside the list
    // of names, after the fifth, so the rest of the list is not tied down here.
    shiftByHours(1).alert(1000,
                          "XMP dates left as they are (XMP Create Date, XMP Date Created, XMP Date Identified, "
                          "XMP Date/Time Digitized, XMP Date/Time Original, ",
                          [](QWidget& alert) { testsupport::Screenshot::write(alert, "shift-dates-xmp-held-twice"); });
    EXPECT_TRUE(world.window().perform("updateAllDates:"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(world.settle());
    const auto editor = world.files().files()[0]->editor();
    // The XMP date is already left alone in the editor, before the save: it stays at 13:59:26.054
    // while the EXIF date goes on to 14:59:26.
    EXPECT_EQ(editor->currentValue(TagName("XMP", "DateCreated")), "2008:03:14 13:59:26.054-06:00");
    // Taken after the sheet and the alert have been answered, so the save must leave the count
    // exactly as it is.
    const int answered = ModalScript::current().answered();
    EXPECT_TRUE(world.window().perform("saveSelectedFiles:"));
    ASSERT_TRUE(world.settle());
    testsupport::pumpEvents();
    EXPECT_EQ(ModalScript::current().answered(), answered) << "no error alert";
    EXPECT_FALSE(editor->isEdited());
    EXPECT_EQ(storedValue(file, "EXIF:DateTimeOriginal"), "2008:03:14 14:59:26");
    EXPECT_EQ(storedValue(file, "IPTC:DateCreated"), "2008:03:14");
    // The hour is added on the tag's own clock, which stays at -06:00 although the program runs in
    // Madrid.
    EXPECT_EQ(storedValue(file, "IPTC:TimeCreated"), "14:59:26-06:00");
    // Compared inside `EXPECT_TRUE`, so that a failure prints the short message and not two whole
    // packets.
    EXPECT_TRUE(testsupport::exiftool({"-b", "-XMP", file.string()}) == packet) << "the XMP packet changed";
    // Without `-a` exiftool reports a repeated tag once; with it both values show that neither was
    // lost.
    EXPECT_EQ(testsupport::exiftool({"-a", "-s3", "-XMP-microsoft:RatingPercent", file.string()}), "63\n75\n");
    tzset();
}

// The update-dates sheet's Set, in Paris.
class UpdateDatesSet : public ::testing::Test {
protected:
    // Answers the sheet: Set with the date and time typed (yyyyMMddHHmmss), then Apply pressed; the sheet ends
    // with `code` when Apply leaves it open.
    static void setTyped(const char* typed, int code, std::function<void(QWidget&)> after = {}) {
        // The pointer `typed` is kept until the sheet opens, so the text must live that long, as a
        // string literal does. `after` is moved into the script for the same reason.
        ModalScript::current().sheet(code, [typed, after = std::move(after)](QWidget& sheet) {
            for (auto* segment : sheet.findChildren<QToolButton*>())
                if (segment->text() == QString::fromStdString(TL("DateTimeActionSelectSegment")))
                    QTest::mouseClick(segment, Qt::LeftButton);
            const auto pickers = sheet.findChildren<QDateTimeEdit*>();
            // The typing goes into this one picker, so a second one would make it unclear which is
            // meant.
            ASSERT_EQ(pickers.size(), 1);
            pickers[0]->setFocus(Qt::OtherFocusReason);
            // Typing starts at the year, and a section that is full hands on to the next:
            // "20240210123456" is taken as 2024, 02, 10, 12, 34 and 56.
            pickers[0]->setSelectedSection(QDateTimeEdit::YearSection);
            QTest::keyClicks(pickers[0], typed);
            for (auto* button : sheet.findChildren<QPushButton*>())
                if (button->text() == QString::fromStdString(TL("EditorPanelApplyTouchButton")))
                    QTest::mouseClick(button, Qt::LeftButton);
            // Runs once Apply has been pressed, so it sees the sheet as a refusal leaves it.
            if (after)
                after(sheet);
        });
    }

    std::filesystem::path file() const { return world.folder() / "one.jpg"; }

    const testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
    ActionsWorld world;
};

TEST_F(UpdateDatesSet, OneMomentGoesIntoEveryTagWithGPSInUTC) {
    ASSERT_TRUE(world.open(
        {{"one.jpg",
          {"-EXIF:DateTimeOriginal=2020:01:01 00:00:00", "-GPS:GPSDateStamp=2020:01:01", "-GPS:GPSTimeStamp=00:00:00",
           "-XMP-xmp:ModifyDate=2020:01:01 00:00:00Z", "-XMP-photoshop:DateCreated=2020:01:01",
           "-IPTC:DateCreated=2020:01:01", "-IPTC:TimeCreated=00:00:00-03:30"}}}));
    // 12:34:56 in Paris, 11:34:56 UTC; the file's clock is its IPTC copy's offset.
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    setTyped("20240210123456", 1);
    EXPECT_TRUE(world.window().perform("updateAllDates:"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    const auto editor = world.files().files()[0]->editor();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editor->isEdited(); }));
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(world.window().perform("saveSelectedFiles:"));
    ASSERT_TRUE(world.settle());
    // 11:34:56 UTC is 08:04:56 at -03:30. The EXIF date records no offset, so it takes the clock
    // of the IPTC copy, while the XMP date with its Z stays in UTC and the Photoshop date stays a
    // day.
    const std::vector<std::pair<const char*, const char*>> expected{{"EXIF:DateTimeOriginal", "2024:02:10 08:04:56"},
                                                                    {"GPS:GPSDateStamp", "2024:02:10"},
                                                                    {"GPS:GPSTimeStamp", "11:34:56"},
                                                                    {"XMP-xmp:ModifyDate", "2024:02:10 11:34:56Z"},
                                                                    {"XMP-photoshop:DateCreated", "2024:02:10"},
                                                                    {"IPTC:DateCreated", "2024:02:10"},
                                                                    {"IPTC:TimeCreated", "08:04:56-03:30"}};
    for (const auto& [tag, value] : expected)
        EXPECT_EQ(storedValue(file(), tag), value) << tag;
}

TEST_F(UpdateDatesSet, ATimeTheZoneSkipsIsRefusedWithAMessageNamingIt) {
    ASSERT_TRUE(world.open({{"one.jpg", {"-EXIF:DateTimeOriginal=2020:01:01 00:00:00"}}}));
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    // Clocks in Paris go from 02:00 straight to 03:00 on this day, so 02:30 never occurs. Apply
    // leaves the sheet open, and code 0 then cancels it.
    setTyped("20240331023000", 0, [](QWidget& sheet) {
        EXPECT_TRUE(sheet.isVisible()) << "Apply refused";
        std::string shown;
        // Hidden labels are left out, because the message has to be on show and not merely present
        // in the sheet.
        for (const auto* label : sheet.findChildren<QLabel*>())
            if (label->isVisible())
                shown += label->text().toStdString() + "\n";
        EXPECT_NE(shown.find("2024-03-31 02:30:00 does not exist in the time zone Europe/Paris"), std::string::npos)
            << shown;
        testsupport::Screenshot::write(sheet, "update-dates-skipped-time");
    });
    EXPECT_TRUE(world.window().perform("updateAllDates:"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(world.settle());
    // Neither the refused Apply nor the cancel may leave an edit behind.
    EXPECT_FALSE(world.files().files()[0]->editor()->isEdited());
}

} // namespace

namespace {

TEST_F(UpdateDatesSet, ADayThatAFilesMonthLacksIsNamedAndTheOtherDatesAreUpdated) {
    ASSERT_TRUE(world.open(
        {{"one.jpg", {"-EXIF:DateTimeOriginal=2024:02:29 10:00:00", "-EXIF:CreateDate=2024:01:29 10:00:00"}}}));
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    // Only the day field is changed, so each date keeps its own month, year and time. The alert
    // follows because one of the two months has no day 31.
    ModalScript::current()
        .sheet(1,
               [](QWidget& sheet) {
                   for (auto* segment : sheet.findChildren<QToolButton*>())
                       if (segment->text() == QString::fromStdString(TL("DateTimeActionUpdateSegment")))
                           QTest::mouseClick(segment, Qt::LeftButton);
                   // The fields: day, month, year, hour, minute, second.
                   sheet.findChildren<QSpinBox*>()[0]->setValue(31);
               })
        .alert(1000, "EXIF Date/Time Original would be on a day or at a time that the calendar does not have");
    EXPECT_TRUE(world.window().perform("updateAllDates:"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(world.settle());
    const auto editor = world.files().files()[0]->editor();
    // January has 31 days, so this date is updated although the other one in the same file is not.
    EXPECT_EQ(editor->currentValue(TagName("EXIF", "CreateDate")), "2024:01:31 10:00:00");
    // February 2024 has 29 days, so day 31 would roll over to 2 March; the date keeps its old
    // value instead.
    EXPECT_EQ(editor->currentValue(dateTimeOriginal), "2024:02:29 10:00:00") << "not rolled into March";
}

} // namespace

namespace {

// Every restore of chosen rows says which dates moved with a restored one stay changed, as the sidebar's does.
class RestoreTellsTheDatesLeft : public ::testing::TestWithParam<const char*> {};

// The parameter is the selector of the restore command, so both commands have to pass the same
// steps.
TEST_P(RestoreTellsTheDatesLeft, AfterAShiftOfEveryDate) {
    ActionsWorld world;
    // XMP's copy of the date is not in the table's tag set.
    ASSERT_TRUE(world.open(
        {{"a.jpg",
          {"-EXIF:DateTimeOriginal=2021:06:15 15:30:52", "-XMP-exif:DateTimeOriginal=2021:06:15 15:30:52+02:00"}}}));
    ASSERT_TRUE(world.show(EditorContentSection::tags));
    // The test rests on this: the XMP date has no row, so the table cannot show that it is still
    // changed, and the alert has to say so.
    ASSERT_FALSE(world.row(TagName("XMP", "DateTimeOriginal")));
    const auto editor = world.files().files()[0]->editor();
    DateValues hours;
    hours.hour = 5;
    // The shift is queued as a task without the sheet and covers the editor's current tags,
    // including those the table does not list. The lambda keeps its own copies of the editor
    // pointer and the hours.
    EditionTask::queue([editor, hours] { editDate(*editor, DateEdition::shift(hours), editor->currentTagNames()); });
    ASSERT_TRUE(world.settle());
    // Makes sure the shift reached the XMP date; otherwise the last check would have nothing to
    // find.
    ASSERT_TRUE(editor->isValueEdited(TagName("XMP", "DateTimeOriginal")));
    const auto row = world.row(dateTimeOriginal);
    ASSERT_TRUE(row);
    // Only the EXIF date's row is chosen, so the restore covers that tag and leaves its XMP copy
    // shifted.
    ASSERT_TRUE(world.selectRows(platform::IndexSet{*row}));
    ModalScript::current().alert(1000, "XMP Date/Time Original");
    EXPECT_TRUE(world.window().perform(GetParam()));
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(editor->isValueEdited(dateTimeOriginal));
    EXPECT_TRUE(editor->isValueEdited(TagName("XMP", "DateTimeOriginal"))) << "told, not restored";
}

INSTANTIATE_TEST_SUITE_P(Commands, RestoreTellsTheDatesLeft,
                         ::testing::Values("restoreSelectedTableValue:", "restoreSelectedTags:"),
                         [](const auto& selector) {
                             std::string name = selector.param;
                             // Drops the selector's closing colon, which a test name may not hold:
                             // "restoreSelectedTags:" becomes "restoreSelectedTags".
                             name.pop_back();
                             return name;
                         });

} // namespace
