/*
 * Drives the date editor through its three kinds of edition, chosen by segment: select a moment
 * (0), update single components (1) or shift by amounts (2). A loaded text such as SHIFT(hh: 2)
 * picks the segment and fills the number fields and check boxes, and a plain date fills the
 * picker. What the user does to these controls goes back into the edition, which
 * getEditedStringValue writes out as text again. Each kind keeps its own values while another one
 * is shown. Loads and reloads move the same controls, so the tests also check that such movements
 * are not taken for the user's edits.
 */
#include "EditorFixture.hpp"

#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/ValueEditors/DatePickerElements.hpp"
#include "Lumora/ValueEditors/DateTimeActionViewController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

using Component = DateTimeActionViewController::Component;
// This order decides what the lists of fields() and boxes() mean: the fourth entry is the hour, so
// {0, 0, 0, 2, 0, 0} reads as two hours.
constexpr Component all[] = {Component::day,  Component::month,  Component::year,
                             Component::hour, Component::minute, Component::second};

class DateTimeAction : public valueeditors::EditorTest {
protected:
    // Builds an editable set straight from a text, which may be a plain date, an edition such as
    // UPDATE(YY: 1999) or neither of them.
    static TagValueTableValueSet of(TagItem item, std::string value) {
        TagValueTableValueSet set;
        set.tagItems = {std::move(item)};
        set.string = MultiValuedString::single(std::move(value));
        set.canBeEdited = true;
        return set;
    }
    // Clicks the button of the segment instead of setting the index, so that the editor sees an
    // action of the user.
    void chooseSegment(int segment) {
        QTest::mouseClick(editor->editionSegControl()->findChildren<QToolButton*>()[segment], Qt::LeftButton);
    }
    // The numbers of all six fields, whether or not their boxes are checked.
    std::vector<int> fields() const {
        std::vector<int> values;
        for (const auto component : all)
            values.push_back(editor->modifyDateField(component)->value());
        return values;
    }
    std::vector<bool> boxes() const {
        std::vector<bool> values;
        for (const auto component : all)
            values.push_back(editor->modifyDateButton(component)->isChecked());
        return values;
    }

    std::shared_ptr<DateTimeActionViewController> editor = show<DateTimeActionViewController>();
};

TEST_F(DateTimeAction, AFreshEditorSelectsNowWithEveryComponent) {
    // The fixture made the editor before this line ran, and the picker shows whole seconds, so its
    // moment can lie a little before the present. Two seconds of margin cover both.
    const auto before = platform::Date::now().addingTimeInterval(-2);
    for (const auto component : all) {
        EXPECT_TRUE(editor->modifyDateButton(component)->isEnabled());
        EXPECT_TRUE(editor->modifyDateField(component)->isEnabled());
    }
    EXPECT_EQ(editor->selectDatePicker()->displayFormat(), "yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(editor->editionSegControl()->selectedSegment(), 0);
    EXPECT_FALSE(editor->selectDateContainerView()->isHidden());
    EXPECT_TRUE(editor->modifyDateContainerView()->isHidden());
    const auto edition = editor->getSelectedDateEdition();
    ASSERT_TRUE(edition);
    // The pointer is null if the edition is of another kind, which the next line rules out before
    // the date is read.
    const auto* select = std::get_if<DateEdition::Select>(&edition->value());
    ASSERT_NE(select, nullptr);
    EXPECT_GE(select->values.date()->timeIntervalSinceReferenceDate, before.timeIntervalSinceReferenceDate);
    EXPECT_EQ(editor->getEditedStringValue(), edition->description());
}

TEST_F(DateTimeAction, PartialDatesLeaveTheTimeOut) {
    // This tag holds a date without a time, so the picker's format drops the time and the three
    // time fields are disabled. The edition still names all six components, with the time as
    // zeros.
    editor->setTagValueSet(of(TagItems::itemEXIFGPSDateStamp(), "2021:06:15"));
    EXPECT_EQ(editor->selectDatePicker()->displayFormat(), "yyyy-MM-dd");
    for (const auto component : all)
        EXPECT_EQ(editor->modifyDateField(component)->isEnabled(),
                  component == Component::day || component == Component::month || component == Component::year);
    EXPECT_EQ(editor->getEditedStringValue(), "SELECT(YY: 2021, MM: 6, DD: 15, hh: 0, mm: 0, ss: 0)");
}

TEST_F(DateTimeAction, AStoredShiftSelectsShiftingWithItsAmounts) {
    // Counts from before the load, as does typeChanges below, so the zeros expected afterwards
    // show that a load calls neither handler.
    const valueeditors::HandlerCount count(*editor);
    int typeChanges = 0;
    editor->editionTypeChangeHandler = [&] { ++typeChanges; };
    editor->setTagValueSet(of(TagItems::itemEXIFDateTimeOriginal(), "SHIFT(hh: 2)"));
    EXPECT_EQ(editor->editionSegControl()->selectedSegment(), 2);
    EXPECT_EQ(fields(), (std::vector<int>{0, 0, 0, 2, 0, 0}));
    EXPECT_EQ(boxes(), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(editor->getEditedStringValue(), "SHIFT(hh: 2)");
    EXPECT_EQ(typeChanges, 0) << "a load is no change of the kind";
    EXPECT_FALSE(editor->hasValueChanges());
    EXPECT_EQ(count.calls, 0);

    // Shifting takes amounts down to -1,000,000; typing a number selects its component.
    QSpinBox& days = *editor->modifyDateField(Component::day);
    EXPECT_EQ(days.minimum(), -1000000);
    // Setting the number is enough to check the box of the day. The hours loaded before stay, so
    // the text becomes SHIFT(DD: -3, hh: 2).
    days.setValue(-3);
    EXPECT_TRUE(editor->modifyDateButton(Component::day)->isChecked());
    EXPECT_EQ(editor->getEditedStringValue(), "SHIFT(DD: -3, hh: 2)");
    screenshot("datetime-action");

    // Updating keeps its own edition; a number past the calendar's range is kept as typed and refused.
    chooseSegment(1);
    EXPECT_EQ(typeChanges, 1);
    // The amounts of the shift do not carry over: updating starts with no component, and this
    // empty edition is not refused.
    EXPECT_EQ(editor->getEditedStringValue(), "UPDATE()");
    EXPECT_FALSE(editor->refusal());
    EXPECT_EQ(editor->modifyDateField(Component::hour)->minimum(), 0);
    // The field goes up to 99 although hours end at 23. A typed 30 is therefore kept and can be
    // explained by the refusal, where a maximum of 23 would not let it be entered.
    EXPECT_EQ(editor->modifyDateField(Component::hour)->maximum(), 99);
    EXPECT_EQ(editor->modifyDateField(Component::year)->minimum(), -1000000);
    editor->modifyDateField(Component::hour)->setValue(30);
    EXPECT_EQ(editor->getEditedStringValue(), "UPDATE(hh: 30)");
    EXPECT_EQ(editor->refusal(), "Hour 30 does not exist: it goes from 0 to 23.");
    chooseSegment(2);
    EXPECT_EQ(editor->getEditedStringValue(), "SHIFT(DD: -3, hh: 2)") << "the shift is still there";
    EXPECT_EQ(typeChanges, 2);
    EXPECT_EQ(count.calls, 1) << "the user's edits are one change, told once";

    // Drops the stored amounts as well: the day and the hours are gone and every box is unchecked.
    editor->forceShiftDateEdition();
    EXPECT_EQ(editor->getEditedStringValue(), "SHIFT()");
    EXPECT_EQ(boxes(), std::vector<bool>(6, false));
}

TEST_F(DateTimeAction, PlainDatesSelectTheirMomentAndOtherTextsNow) {
    editor->setTagValueSet(of(TagItems::itemEXIFDateTimeOriginal(), "2021:06:15 10:30:00"));
    EXPECT_EQ(editor->editionSegControl()->selectedSegment(), 0);
    // The picker shows wall-clock fields.
    EXPECT_EQ(editor->selectDatePicker()->dateTime(), QDateTime(QDate(2021, 6, 15), QTime(10, 30), Qt::UTC));
    EXPECT_EQ(editor->getEditedStringValue(), "SELECT(YY: 2021, MM: 6, DD: 15, hh: 10, mm: 30, ss: 0)");
    editor->setTagValueSet(of(TagItems::itemEXIFDateTimeOriginal(), "2024:03:31 02:30:00"));
    // In Paris the clocks went from 2:00 to 3:00 that night, so 2:30 did not exist there. The
    // value in the file has no time zone and must come through unchanged instead of moving to
    // 3:30.
    EXPECT_EQ(editor->selectDatePicker()->dateTime(), QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC))
        << "a time Paris skips is shown as it is";
    EXPECT_EQ(editor->getEditedStringValue(), "SELECT(YY: 2024, MM: 3, DD: 31, hh: 2, mm: 30, ss: 0)");
    editor->setTagValueSet(of(TagItems::itemEXIFDateTimeOriginal(), "someday"));
    // A text that is no date selects the present moment, so the test can only give a lower bound
    // for the year.
    EXPECT_GT(editor->selectDatePicker()->dateTime().date().year(), 2022);

    // A preset entry of another kind than a custom value changes nothing.
    editor->setPresetRowValue(*PresetEditionTableRowValue::make(std::make_shared<PresetItem::Entry>(
        TagItems::itemEXIFDateTimeOriginal().name, PresetEdition::keepCurrentValue())));
    EXPECT_GT(editor->selectDatePicker()->dateTime().date().year(), 2022);
    // A custom value is read like a loaded one: the text of the edition switches the editor to
    // updating and sets the year.
    editor->setPresetRowValue(*PresetEditionTableRowValue::make(std::make_shared<PresetItem::Entry>(
        TagItems::itemEXIFDateTimeOriginal().name,
        PresetEdition::useCustomValue(PresetEdition::UseCustomValueSettings(
            "UPDATE(YY: 1999)", PresetEdition::UseCustomValueSettings::Insertion::replace)))));
    EXPECT_EQ(editor->getEditedStringValue(), "UPDATE(YY: 1999)");

    // The user's new moment is saved into the select edition.
    chooseSegment(0);
    // Segment 0 has to be chosen first, since the preset left the editor on updating; the new
    // moment then replaces all six components.
    editor->selectDatePicker()->setDateTime(QDateTime(QDate(2000, 1, 2), QTime(3, 4, 5), Qt::UTC));
    EXPECT_EQ(editor->getEditedStringValue(), "SELECT(YY: 2000, MM: 1, DD: 2, hh: 3, mm: 4, ss: 5)");
}

TEST_F(DateTimeAction, ControlActionsArrivingDuringAReloadChangeNothing) {
    // Shifting is chosen so that a component wrongly taken as edited would show up in the text, as
    // an entry inside SHIFT().
    chooseSegment(2);
    bool reloading = false;
    // The picker reports its new date while the editor reloads; the editor must not take it as the user's.
    QObject::connect(editor->selectDatePicker(), &QDateTimeEdit::dateTimeChanged, editor->selectDatePicker(), [&] {
        // Runs inside the editor's reload: it notes the flag, then calls the action that a user's
        // change of the hour would call.
        reloading = editor->isReloading();
        editor->editModifyComponentDate(Component::hour);
    });
    // With its signals blocked the picker gets another date without the editor noticing. The
    // reload then has to move it back, and that change sends the signal the connection above waits
    // for.
    editor->selectDatePicker()->blockSignals(true);
    editor->selectDatePicker()->setDateTime(QDateTime(QDate(1990, 1, 1), QTime(0, 0)));
    editor->selectDatePicker()->blockSignals(false);
    editor->reloadComponents();
    EXPECT_TRUE(reloading);
    // The action arrived while isReloading was true, so the hour stays unchecked and the shift
    // stays empty.
    EXPECT_FALSE(editor->modifyDateButton(Component::hour)->isChecked());
    EXPECT_EQ(editor->getEditedStringValue(), "SHIFT()");

    EXPECT_EQ(editor->componentsStackView()->direction(), QBoxLayout::LeftToRight);
    // The shrunken layout puts the components below each other instead of side by side.
    editor->setShouldShrinkContent(true);
    EXPECT_EQ(editor->componentsStackView()->direction(), QBoxLayout::TopToBottom);
    EXPECT_EQ(editor->componentsStackView()->spacing(), 8);
}

} // namespace

namespace {

TEST_F(DateTimeAction, TheUsersEditsAreChangesAndLoadsAreNot) {
    const valueeditors::HandlerCount count(*editor);
    editor->setTagValueSet(of(TagItems::itemEXIFDateTimeOriginal(), "2021:06:15 10:30:00"));
    EXPECT_FALSE(editor->hasValueChanges());
    // Moving the picker outside a load counts as the user's choice of a date.
    editor->selectDatePicker()->setDateTime(QDateTime(QDate(2022, 1, 2), QTime(3, 4, 5)));
    EXPECT_TRUE(editor->hasValueChanges()) << "a date picked";
    // Loading again clears the change, even though the text is the same as in the first load.
    editor->setTagValueSet(of(TagItems::itemEXIFDateTimeOriginal(), "2021:06:15 10:30:00"));
    EXPECT_FALSE(editor->hasValueChanges());
    // The kind of edition changes from select to shift here, but without an amount there is
    // nothing to write, so it does not count as a change until the hour is set.
    editor->forceShiftDateEdition();
    EXPECT_FALSE(editor->hasValueChanges()) << "shifting by nothing changes nothing";
    editor->modifyDateField(Component::hour)->setValue(2);
    EXPECT_TRUE(editor->hasValueChanges()) << "an amount typed";
    EXPECT_EQ(count.calls, 3);
}

} // namespace
