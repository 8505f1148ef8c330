/*
 * Drives the date and time editor as a user would, by loading tag values, clicking the calendar,
 * setting the text picker or pressing keys, and compares the edited string, the preview, the
 * refusal and the change flag after the steps. The tests share one fixture, which shows an editor
 * and hands it value sets read from a file or put together in memory. The pickers hold plain clock
 * fields, while offsets and fractions of a second are seen in the strings that come back.
 * Expectations such as +01:00 in December and +02:00 in June need a system zone with those
 * offsets.
 */
#include "EditorFixture.hpp"

#include "Corvane/Kit/Sources/TagEditor/DateEditionError.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/ValueEditors/DateTimeEditionViewController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using Elements = DatePickerElements;

// The raw value of the type goes into the tag name, so two such items of different types differ in
// name as well and can stand side by side in one value set.
TagItem itemNamedAfterType(TagType type) {
    return TagItem(0, TagName("Test", std::string(rawValue(type))), type, {}, 0, false, true, false, false, false,
                   "Test", "Tag", {});
}

// GoogleTest builds a new fixture object for each test, so no test sees the value or change flag
// another one left in its editor.
class DateTimeEdition : public valueeditors::EditorTest {
protected:
    // Stands in for reading a file: only the items, the string and the editable flag are set, and
    // the other fields keep their defaults.
    static TagValueTableValueSet of(std::vector<TagItem> items, MultiValuedString string) {
        TagValueTableValueSet set;
        set.tagItems = std::move(items);
        set.string = std::move(string);
        set.canBeEdited = true;
        return set;
    }
    QString result() const { return editor->resultTextField()->text(); }
    /// The text picker's wall-clock fields, as a local date and time.
    QDateTime shown() const { return QDateTime(editor->textDatePicker()->date(), editor->textDatePicker()->time()); }

    // Runs while the fixture is constructed, after the EditorTest base, so the editor is already
    // shown when a test body starts.
    std::shared_ptr<DateTimeEditionViewController> editor = show<DateTimeEditionViewController>();
};

TEST_F(DateTimeEdition, ADateTimeShowsInBothPickersAndComesBackInItsOwnForm) {
    // Has to exist before the value set is loaded, or the calls made during the load would be
    // missed.
    const valueeditors::HandlerCount count(*editor);
    editor->setTagValueSet(valueSet({file("a.jpg", {"-EXIF:DateTimeOriginal=2021:06:15 10:30:00"})},
                                    {TagItems::itemEXIFDateTimeOriginal()}));
    editor->reloadComponents();
    EXPECT_EQ(shown(), QDateTime(QDate(2021, 6, 15), QTime(10, 30)));
    EXPECT_EQ(editor->graphicalDatePicker()->selectedDate(), QDate(2021, 6, 15));
    // The calendar holds the day alone; the time of the same value is left to the text picker.
    EXPECT_EQ(editor->graphicalElements(), Elements::yearMonthDay);
    EXPECT_EQ(editor->textElements(), Elements::all);
    EXPECT_EQ(result(), "2021:06:15 10:30:00");
    EXPECT_EQ(editor->getEditedStringValue(), "2021:06:15 10:30:00");
    EXPECT_FALSE(editor->hasValueChanges());
    EXPECT_TRUE(editor->setTodayButton()->isEnabled());
    // Only the parity counts: a load may call the handler, for example twice, as long as the calls
    // come in pairs.
    EXPECT_EQ(count.calls % 2, 0) << "a load ends unchanged";
    screenshot("datetime");

    // The user picks another day in the calendar: the text picker follows, the time stays.
    emit editor->graphicalDatePicker()->clicked(QDate(2021, 12, 24));
    EXPECT_EQ(shown(), QDateTime(QDate(2021, 12, 24), QTime(10, 30)));
    EXPECT_EQ(result(), "2021:12:24 10:30:00");
    EXPECT_EQ(editor->getEditedStringValue(), "2021:12:24 10:30:00");
    EXPECT_TRUE(editor->hasValueChanges());
    // The fields of this UTC moment are taken as they stand: 03:04:05 goes in and 03:04:05 comes
    // out, without the system's offset being added.
    editor->textDatePicker()->setDateTime(QDateTime(QDate(2022, 1, 2), QTime(3, 4, 5), Qt::UTC));
    EXPECT_EQ(editor->graphicalDatePicker()->selectedDate(), QDate(2022, 1, 2));
    EXPECT_EQ(editor->getEditedStringValue(), "2022:01:02 03:04:05");

    // Two tags: the moment with the system's zone, for each tag to fit.
    editor->setTagValueSet(of({TagItems::itemEXIFDateTimeOriginal(), TagItems::itemXMPDateTimeOriginal()},
                              MultiValuedString::single("2021:12:24 10:30:00")));
    // The string gains an offset the loaded value did not have, and the clock time stays 10:30:00.
    EXPECT_EQ(editor->getEditedStringValue(), "2021:12:24 10:30:00+01:00") << "winter time";
}

// A tag's value is edited on its own clock and comes back in its form: an IPTC time, which holds whole seconds,
// without the fraction it was read with once its time changes, as the date commands write it.
TEST_F(DateTimeEdition, OneTagsValueIsEditedOnItsOwnClockAndComesBackInItsForm) {
    struct Case {
        TagItem item;
        const char* value;
        QTime shownTime;
        QDateTime picked; ///< none: only the day is picked, in the calendar
        const char* expected;
    };
    // One day after the 10 January held by the two rows without a picked moment, so a click on it
    // changes the day and must leave time, fraction and offset alone.
    const QDate day(2024, 1, 11);
    // Where central European time applies, clocks jump from 02:00 to 03:00 on 31 March 2024, so
    // 02:30:00 and 02:45:00 do not exist there as local times. They come through only if the
    // editor keeps them as plain fields, and the picked moments are in UTC because it has no such
    // gap. In the rows for a time alone, the picked day does not appear in the result.
    const std::vector<Case> cases{
        {TagItems::itemXMPModifyDate(),
         "2024:01:10 12:00:00.25+03:00",
         QTime(12, 0),
         {},
         "2024:01:11 12:00:00.25+03:00"},
        {TagItems::itemXMPDateCreated(), "2024:01:10", QTime(0, 0), {}, "2024:01:11"},
        {TagItems::itemIPTCTimeCreated(), "13:59:26.054-06:00", QTime(13, 59, 26),
         QDateTime(QDate(2024, 3, 31), QTime(14, 0), Qt::UTC), "14:00:00-06:00"},
        {TagItems::itemEXIFDateTimeOriginal(), "2024:03:31 02:30:00", QTime(2, 30),
         QDateTime(QDate(2024, 3, 31), QTime(2, 45), Qt::UTC), "2024:03:31 02:45:00"},
        {TagItems::itemEXIFGPSTimeStamp(), "11:00:00", QTime(11, 0),
         QDateTime(QDate(2024, 3, 31), QTime(11, 30), Qt::UTC), "11:30:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        editor->setTagValueSet(of({c.item}, MultiValuedString::single(c.value)));
        EXPECT_EQ(editor->textDatePicker()->time(), c.shownTime) << "shown as it is";
        // Before any edit the value is the text that was loaded, with .054 and -06:00 still in it
        // for the IPTC time.
        EXPECT_EQ(editor->getEditedStringValue(), c.value);
        EXPECT_FALSE(editor->hasValueChanges());
        // A default-constructed QDateTime is invalid, which is how a row with {} chooses the
        // calendar click.
        if (c.picked.isValid())
            editor->textDatePicker()->setDateTime(c.picked);
        else
            emit editor->graphicalDatePicker()->clicked(day);
        EXPECT_EQ(editor->getEditedStringValue(), c.expected);
        EXPECT_EQ(result().toStdString(), c.expected) << "the preview shows what is written";
    }
}

// A camera's GPS date stamp holding a time beside its day: the tool writes a day alone into the tag, so the value is
// given back as read while the day stays, and another day is refused with the date commands' reason.
TEST_F(DateTimeEdition, ADayTagsTimeBesideItsDayComesBackAsReadOrIsRefused) {
    const auto& stamp = TagItems::itemEXIFGPSDateStamp();
    const auto value = "2008:05:08 09:54:28";
    editor->setTagValueSet(of({stamp}, MultiValuedString::single(value)));
    EXPECT_EQ(editor->textDatePicker()->date(), QDate(2008, 5, 8));
    EXPECT_EQ(editor->getEditedStringValue(), value);
    EXPECT_FALSE(editor->valueRefusal());
    emit editor->graphicalDatePicker()->clicked(QDate(2008, 5, 9));
    // The expected refusal is built from the tag itself, so it has to be about this tag and not
    // just any refusal.
    EXPECT_EQ(editor->valueRefusal(), DateEditionError::timeBesideDay(stamp));
    EXPECT_FALSE(editor->refusalLabel()->isHidden());
    screenshot("datetime-time-beside-day");
    emit editor->graphicalDatePicker()->clicked(QDate(2008, 5, 8));
    // The flag stays true although the string again equals the one loaded, so it does not tell
    // whether the two strings differ.
    EXPECT_TRUE(editor->hasValueChanges());
    EXPECT_EQ(editor->getEditedStringValue(), value) << "the day picked again";
    EXPECT_FALSE(editor->valueRefusal());
    EXPECT_TRUE(editor->refusalLabel()->isHidden());

    // A day alone takes another day.
    editor->setTagValueSet(of({stamp}, MultiValuedString::single("2008:05:08")));
    // The same tag and the same click as above, but with no time beside the day there is nothing
    // to refuse.
    emit editor->graphicalDatePicker()->clicked(QDate(2008, 5, 9));
    EXPECT_EQ(editor->getEditedStringValue(), "2008:05:09");
    EXPECT_FALSE(editor->valueRefusal());
}

// A value stepped away and back in the text picker's last field is the value as read: its fraction of a second, its
// offset and a time beside a day tag's day stay, also where the tool writes the tag in whole seconds (IPTC's). The
// editor shows one tag after another, as the sidebar does: a day after a time alone, a time after a day alone.
TEST_F(DateTimeEdition, AValueSteppedAwayAndBackComesBackAsRead) {
    struct Case {
        TagItem item;
        const char* value;
    };
    const std::vector<Case> cases{
        {TagItems::itemXMPModifyDate(), "2024:01:10 12:00:00.25+03:00"},
        {TagItems::itemIPTCTimeCreated(), "13:59:26.054-06:00"},
        {TagItems::itemIPTCDigitalCreationTime(), "13:59:26"},
        {TagItems::itemEXIFGPSDateStamp(), "2008:05:08 09:54:28"},
        {TagItems::itemEXIFGPSTimeStamp(), "17:17:58.65"},
        {TagItems::itemIPTCDateCreated(), "2008:05:08"},
        {TagItems::itemIPTCTimeCreated(), "02:11:11+01:00"},
        {TagItems::itemEXIFDateTimeOriginal(), "2014:12:20 15:38:54"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        editor->setTagValueSet(of({c.item}, MultiValuedString::single(c.value)));
        auto* picker = editor->textDatePicker();
        picker->setFocus(Qt::OtherFocusReason);
        // Section indexes start at 0, so the last field is at sectionCount() - 1. Which field that
        // is depends on the elements the picker shows for the tag.
        picker->setCurrentSectionIndex(picker->sectionCount() - 1);
        // Up steps the current section by one, and Down below takes it back. After the second step
        // the fields equal the loaded ones again, and the text must too, though the picker's
        // fields alone could not give back an offset such as +03:00.
        QTest::keyClick(picker, Qt::Key_Up);
        EXPECT_TRUE(editor->hasValueChanges());
        // Checks only that the string differs, since its form after a step depends on the tag: an
        // IPTC time, for instance, loses its fraction.
        EXPECT_NE(editor->getEditedStringValue(), c.value);
        QTest::keyClick(picker, Qt::Key_Down);
        EXPECT_EQ(editor->getEditedStringValue(), c.value);
        EXPECT_EQ(result().toStdString(), c.value) << "the preview shows what is written";
        EXPECT_FALSE(editor->valueRefusal());
    }
}

// One value goes through different sets of tags, so the differences between the rows come from the
// items alone. Tags for a day alone give the day in both pickers, tags for a time alone give no
// calendar, and a day tag together with a time tag gives the text picker all elements. Artist,
// which is no date, gets no picker but still has a preview.
TEST_F(DateTimeEdition, TheTagTypesChooseThePickersElementsAndThePreviewsForm) {
    struct Case {
        std::vector<TagItem> items;
        Elements graphical;
        Elements text;
        const char* preview;
    };
    // The longest preview joins the date and time with the time and its offset, and +02:00 is the
    // system zone's offset in June.
    const std::vector<Case> cases{
        {{TagItems::itemEXIFGPSDateStamp(), TagItems::itemEXIFGPSTimeStamp()},
         Elements::yearMonthDay,
         Elements::all,
         "2021:06:15 10:30:00 10:30:00+02:00"},
        {{TagItems::itemEXIFGPSTimeStamp()}, Elements::hourMinuteSecond, Elements::hourMinuteSecond, "10:30:00"},
        {{itemNamedAfterType(TagType::digitstime)},
         Elements::hourMinuteSecond,
         Elements::hourMinuteSecond,
         "10:30:00+02:00"},
        {{itemNamedAfterType(TagType::digitsdate), TagItems::itemEXIFGPSDateStamp()},
         Elements::yearMonthDay,
         Elements::yearMonthDay,
         "2021:06:15"},
        {{itemNamedAfterType(TagType::datetimez), TagItems::itemXMPDateTimeOriginal()},
         Elements::yearMonthDay,
         Elements::all,
         "2021:06:15 10:30:00"},
        {{TagItems::itemEXIFArtist()}, Elements::none, Elements::none, "2021:06:15 10:30:00 10:30:00+02:00"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.preview);
        editor->setTagValueSet(of(example.items, MultiValuedString::single("2021:06:15 10:30:00")));
        EXPECT_EQ(editor->graphicalElements(), example.graphical);
        EXPECT_EQ(editor->textElements(), example.text);
        EXPECT_EQ(result(), example.preview);
        // The calendar is hidden also when its elements are hourMinuteSecond, not only when they
        // are none, because it has no way to show a time.
        EXPECT_EQ(editor->graphicalDatePicker()->isHidden(), example.graphical != Elements::yearMonthDay);
        EXPECT_EQ(editor->textDatePicker()->isHidden(), example.text == Elements::none);
    }
}

TEST_F(DateTimeEdition, SeveralDatesOrNoDateLoadTheCurrentMomentUnchanged) {
    // One second of slack, as a picker without milliseconds may show 10:30:00 for a moment at
    // 10:30:00.900, which would lie before an exact start.
    const auto before = QDateTime::currentDateTime().addSecs(-1);
    editor->setTagValueSet(of({TagItems::itemEXIFDateTimeOriginal()},
                              MultiValuedString::multiple({"2020:01:01 00:00:00", "2021:01:01 00:00:00"})));
    EXPECT_GE(shown(), before);
    EXPECT_LE(shown(), QDateTime::currentDateTime().addSecs(1));
    // The current moment is filled in without counting as an edit; otherwise merely opening two
    // differing dates would look like a change by the user.
    EXPECT_FALSE(editor->hasValueChanges());
    editor->setTagValueSet(of({TagItems::itemEXIFDateTimeOriginal()}, MultiValuedString::single("someday")));
    EXPECT_GE(shown(), before);
    EXPECT_FALSE(editor->hasValueChanges());

    // A preset entry's custom value.
    editor->setPresetRowValue(*PresetEditionTableRowValue::make(std::make_shared<PresetItem::Entry>(
        TagItems::itemXMPDateTimeOriginal().name,
        PresetEdition::useCustomValue(PresetEdition::UseCustomValueSettings(
            "2020:02:29 23:59:58", PresetEdition::UseCustomValueSettings::Insertion::replace)))));
    EXPECT_EQ(shown(), QDateTime(QDate(2020, 2, 29), QTime(23, 59, 58)));
    // The preset entry names a single tag, which becomes the editor's only item.
    EXPECT_EQ(editor->tagItems().size(), 1u);
    EXPECT_FALSE(editor->hasValueChanges());
}

TEST_F(DateTimeEdition, NowAndShiftNeedTagsAndShiftGoesAlongTheResponderChain) {
    editor->resetComponents();
    editor->reloadComponents();
    EXPECT_FALSE(editor->setTodayButton()->isEnabled());
    EXPECT_FALSE(editor->shiftButton()->isEnabled());
    int shifts = 0;
    QObject* sender = nullptr;
    auto responder = std::make_shared<Responder>();
    responder->addAction("shiftDateComponents:", [&](QObject* from) {
        ++shifts;
        sender = from;
    });
    // The responder sits on the window and not on the editor, so the action arrives only by going
    // up from the editor's view.
    ActionRegistry::shared().attach(&window(), responder);
    // Called directly because a disabled button ignores click(), which would leave the method's
    // own check for tags untested.
    editor->shiftComponents();
    EXPECT_EQ(shifts, 0) << "no tags, no shift";

    editor->setTagValueSet(
        of({TagItems::itemEXIFDateTimeOriginal()}, MultiValuedString::single("2001:02:03 04:05:06")));
    editor->reloadComponents();
    editor->shiftButton()->click();
    EXPECT_EQ(shifts, 1);
    // The action reports the editor's view as its sender, not the button that was clicked.
    EXPECT_EQ(sender, editor->view());
    editor->setTodayButton()->click();
    // The loaded year is 2001, so a year after 2020 can only come from the button.
    EXPECT_GT(shown().date().year(), 2020);
    EXPECT_TRUE(editor->hasValueChanges());

    // Shrinking takes away the calendar and the shift button, while the text picker and the button
    // for the current moment stay usable.
    editor->setShouldShrinkContent(true);
    EXPECT_TRUE(editor->graphicalDatePicker()->isHidden());
    EXPECT_TRUE(editor->shiftButton()->isHidden());
    EXPECT_FALSE(editor->textDatePicker()->isHidden());
    EXPECT_FALSE(editor->setTodayButton()->isHidden());
    editor->setShouldShrinkContent(false);
    EXPECT_FALSE(editor->graphicalDatePicker()->isHidden());
}

} // namespace
