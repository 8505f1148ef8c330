/*
 * Drives the date sheet and the tag copying sheet with mouse clicks, typed keys and direct
 * controller calls, then checks what they answer. The date tests each make a controller, present
 * it, act on its widgets and read the end code from waitForEnd(): 1 after applying, 0 after
 * cancelling, while `code` stays empty as long as the sheet is up. The tag copying tests get a
 * sheet already presented by their fixture. Their nested tag name picker is answered by a script,
 * which has to be queued before the call that opens the picker.
 */
#include "WizardFixture.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/TagInspector/PickerNameTableCellView.hpp"
#include "Lumora/ValueEditors/TagValueSyncTableCellViews.hpp"
#include "Lumora/ValueEditors/TagValueSyncWindowController.hpp"
#include "Lumora/ValueEditors/UpdateDatesWindowController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include "Platform/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

using wizard::WizardTest;

using UpdateDatesSheet = WizardTest;

// The segment buttons are taken by position: 0 picks a whole date, 1 updates single parts, 2
// shifts. Only the hour is given a value, so the description lists "hh: 2" and none of the other
// five parts.
TEST_F(UpdateDatesSheet, ShiftingByTwoHoursIsYieldedOnApplyAndTheSheetFollowsTheEditorsHeight) {
    const auto sheet = std::make_shared<UpdateDatesWindowController>();
    present(sheet);
    const auto& editor = *sheet->actionViewController();
    EXPECT_TRUE(editor.tagItems().empty());
    QTest::mouseClick(editor.editionSegControl()->findChildren<QToolButton*>()[0], Qt::LeftButton);
    // Copied as a plain number before the next click, because the height is then compared with
    // what the same call returns for segment 2.
    const int selectHeight = sheet->heightConstrant();
    QTest::mouseClick(editor.editionSegControl()->findChildren<QToolButton*>()[2], Qt::LeftButton);
    EXPECT_GT(sheet->heightConstrant(), selectHeight) << "the six component rows";
    editor.modifyDateField(DateTimeActionViewController::Component::hour)->setValue(2);
    picture(*sheet->window(), "update-dates");
    // The two items differ in nothing but their action, so the opposite answers below can come
    // only from the action's name.
    ValidatedItem other{"copy:", 0, std::nullopt};
    ValidatedItem apply{"applySheet:", 0, std::nullopt};
    EXPECT_FALSE(sheet->validateUserInterfaceItem(other));
    EXPECT_TRUE(sheet->validateUserInterfaceItem(apply));
    QTest::mouseClick(sheet->applyButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 1);
    // Read after the sheet has ended. The local shared pointer still holds the controller, which
    // this reference into it relies on.
    const auto edition = editor.getSelectedDateEdition();
    ASSERT_TRUE(edition);
    EXPECT_EQ(edition->description(), "SHIFT(hh: 2)");
}

// No segment is clicked before the first check, so the selected segment 2 is the sheet's own
// default. The later clicks then show that the window grows back to fit after a smaller kind was
// on view.
TEST_F(UpdateDatesSheet, OpensOnShiftingAndFitsEachKindWithItsDateTypedPartByPart) {
    using Component = DateTimeActionViewController::Component;
    const auto sheet = std::make_shared<UpdateDatesWindowController>();
    present(sheet);
    const auto& editor = *sheet->actionViewController();
    EXPECT_EQ(editor.editionSegControl()->selectedSegment(), 2) << "the sheet of Shift All Dates";
    const auto buttons = editor.editionSegControl()->findChildren<QToolButton*>();
    QWidget& window = *sheet->window();
    // Used as a condition to poll, since a new layout settles only after some events have run. A
    // row below its size hint has been squeezed, and a window below its minimum hint clips its
    // content. Four of the six components stand for the rows.
    const auto fits = [&] {
        for (const Component component : {Component::day, Component::year, Component::hour, Component::second}) {
            const QWidget* row = editor.modifyDateField(component);
            if (row->height() < row->sizeHint().height())
                return false;
        }
        return window.height() >= window.minimumSizeHint().height();
    };
    EXPECT_TRUE(testsupport::pumpUntil(fits)) << "shifting";
    // Segment 0 shows the date picker in place of the component rows, so its turns check the
    // window alone. The round ends on 0 because the typing below needs that picker.
    for (const int segment : {0, 1, 2, 0}) {
        QTest::mouseClick(buttons[segment], Qt::LeftButton);
        if (segment > 0) {
            EXPECT_TRUE(testsupport::pumpUntil(fits)) << "segment " << segment << ": the rows at their height";
        } else {
            EXPECT_TRUE(testsupport::pumpUntil([&] { return window.height() >= window.minimumSizeHint().height(); }));
        }
    }
    picture(window, "update-dates-select");

    QDateTimeEdit& picker = *editor.selectDatePicker();
    picker.setFocus(Qt::OtherFocusReason);
    // Typing starts in the year, and the eight digits hold no separators. They become 2024, 03 and
    // 15 only if a part that is full hands the keyboard to the next one.
    picker.setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(&picker, "20240315");
    EXPECT_EQ(picker.date(), QDate(2024, 3, 15)) << picker.text().toStdString();
    QTest::mouseClick(sheet->applyButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 1);
    const auto edition = editor.getSelectedDateEdition();
    ASSERT_TRUE(edition);
    const auto* values = edition->values();
    // The pointer may be null and the parts may be empty, so this has to stop the test before the
    // dereferences on the next line.
    ASSERT_TRUE(values && values->year && values->month && values->day) << edition->description();
    EXPECT_EQ(std::tuple(*values->year, *values->month, *values->day), std::tuple(2024, 3, 15));
}

// One click on the month must be enough for typed digits to replace it. Starting from 15 March
// 2024, "07" gives 15 July 2024, with day and year untouched.
TEST_F(UpdateDatesSheet, ADatePartClickedOnceTakesWhatIsTyped) {
    const auto sheet = std::make_shared<UpdateDatesWindowController>();
    present(sheet);
    const auto& editor = *sheet->actionViewController();
    QTest::mouseClick(editor.editionSegControl()->findChildren<QToolButton*>()[0], Qt::LeftButton);
    QDateTimeEdit& picker = *editor.selectDatePicker();
    // The click further down is aimed at a part of the text, so the picker has to be on screen
    // first.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return picker.isVisible(); }));
    picker.setDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
    testsupport::clickInMonth(picker);
    // A click that landed on another part would send the digits there, and the date check would
    // then fail for a misleading reason.
    ASSERT_EQ(picker.currentSection(), QDateTimeEdit::MonthSection);
    QTest::keyClicks(&picker, "07");
    EXPECT_EQ(picker.date(), QDate(2024, 7, 15)) << picker.text().toStdString();
}

// The first three cases break the range of one part alone, the last two combine parts that are
// each in range. Day 30 fails in February whatever the year, so no year is typed. Day 29 needs
// one: 2023 is not a leap year, so its February ends on the 28th.
TEST_F(UpdateDatesSheet, AnUpdateToNoDateOfTheCalendarIsRefusedWithAMessage) {
    using Component = DateTimeActionViewController::Component;
    struct Case {
        std::vector<std::pair<Component, const char*>> typed;
        const char* message;
    };
    const std::vector<Case> cases{
        {{{Component::hour, "25"}}, "Hour 25 does not exist: it goes from 0 to 23."},
        {{{Component::minute, "61"}}, "Minute 61 does not exist: it goes from 0 to 59."},
        {{{Component::month, "13"}}, "Month 13 does not exist: it goes from 1 to 12."},
        {{{Component::day, "30"}, {Component::month, "2"}}, "Month 2 has no day 30."},
        {{{Component::day, "29"}, {Component::month, "2"}, {Component::year, "2023"}}, "Month 2 has no day 29."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The preceding round ended with 0, and a held 0 still counts as a code. Without the
        // reset, the check that Apply was refused would fail from the second case on.
        code.reset();
        const auto sheet = std::make_shared<UpdateDatesWindowController>();
        present(sheet);
        const auto& editor = *sheet->actionViewController();
        QTest::mouseClick(editor.editionSegControl()->findChildren<QToolButton*>()[1], Qt::LeftButton);
        for (const auto& [component, text] : c.typed) {
            QSpinBox* field = editor.modifyDateField(component);
            field->setFocus(Qt::OtherFocusReason);
            // With the old text selected, the typed digits replace it instead of being inserted
            // beside it.
            field->selectAll();
            QTest::keyClicks(field, text);
        }
        QTest::mouseClick(sheet->applyButton(), Qt::LeftButton);
        // A refusal gives no end to wait for, so pending events are run first to let a wrongly
        // accepted sheet report its code.
        testsupport::pumpEvents();
        EXPECT_FALSE(code) << "Apply refused";
        EXPECT_FALSE(sheet->refusalLabel()->isHidden());
        EXPECT_EQ(sheet->refusalLabel()->text().toStdString(), c.message);
        // Comparing addresses finds the first case, which works because the loop binds `c` by
        // reference. One picture is enough for the five messages.
        if (&c == &cases.front())
            picture(*sheet->window(), "update-dates-refused");
        QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
        EXPECT_EQ(waitForEnd(), 0) << "the sheet stayed until cancelled";
    }
}

TEST_F(UpdateDatesSheet, SaysWhichTagsItChanges) {
    const auto sheet = std::make_shared<UpdateDatesWindowController>();
    present(sheet);
    ASSERT_TRUE(sheet->scopeLabel());
    // Looks for the tag's name inside the label, so the words around it are free to change.
    EXPECT_NE(sheet->scopeLabel()->text().toStdString().find("File Modification Date"), std::string::npos);
}

// Besides the code 0, the fixture's task list has to stay empty: cancelling queues no edition.
TEST_F(UpdateDatesSheet, CancelEndsWithZero) {
    const auto sheet = std::make_shared<UpdateDatesWindowController>();
    present(sheet);
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 0);
    EXPECT_TRUE(editions.tasks.empty());
}

// Presents a tag copying sheet for each test and supplies the picker's scripted answers and a text
// form of the rule table.
class TagValueSyncSheet : public WizardTest {
protected:
    // Member initialisers run before this body, so `sheet` already exists when the preference is
    // written. The choice therefore takes effect only where it is read after construction.
    TagValueSyncSheet() {
        // The picker offers the whole catalogue.
        platform::UserDefaults::standard()->setString("ReducedTagSetUserChoice", "all");
        present(sheet);
    }

    /// The names the tag name picker lists once its search for `text` has ended.
    static std::vector<std::string> searched(QWidget& picker, const std::string& text) {
        auto* search = picker.findChild<QLineEdit*>();
        auto* table = picker.findChild<QTableView*>();
        auto* spinner = picker.findChild<QProgressBar*>();
        EXPECT_TRUE(search && table && spinner);
        // EXPECT records a failure but goes on, and ASSERT cannot be used in a function that
        // returns a value. This return keeps the null pointers from being used.
        if (!search || !table || !spinner)
            return {};
        testsupport::retype(*search, QString::fromStdString(text));
        // Reads the model afresh at each call, so the same lambda serves for polling and for the
        // result. Rows without a tag are left out; pickNext() uses a position in this list as a
        // table row, which holds as long as no such row comes before the match.
        const auto names = [&] {
            std::vector<std::string> shown;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                if (const auto item = PickerNameTableCellView::tagItem(table->model()->index(row, 0)))
                    shown.push_back(item->name.rawValue());
            return shown;
        };
        // The last search ends (its spinner hides) before the picker does.
        EXPECT_TRUE(testsupport::pumpUntil([&] { return spinner->isHidden() && !names().empty(); }));
        return names();
    }

    /// The tag name picker's answer: the tag named `text`, which its search for `text` finds.
    void pickNext(const std::string& text) {
        // Only queues the answer: the lambda runs once the picker is up, after this method has
        // returned, hence the captured copy of `text`. The 1 accepts the picker with the row
        // selected here.
        testsupport::ModalScript::current().sheet(1, [text](QWidget& picker) {
            const auto names = searched(picker, text);
            const auto found = std::find(names.begin(), names.end(), text);
            ASSERT_NE(found, names.end());
            selectOnlyRows(*picker.findChild<QTableView*>(), {static_cast<std::size_t>(found - names.begin())});
        });
    }
    // Gives one string per rule by joining the first three cells with nothing between them, so the
    // ">" in "EXIF:Make>EXIF:Model" is itself cell text. Column 3 is left out, as it holds the
    // cell with further actions.
    std::vector<std::string> rows() const {
        std::vector<std::string> texts;
        const auto* model = sheet->valueTableView()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            std::string text;
            for (int column = 0; column < 3; ++column)
                text += model->index(row, column).data(FileItemTableCellView::objectValueRole).toString().toStdString();
            texts.push_back(text);
        }
        return texts;
    }
    // Both results are dereferenced unchecked, so pass only names that parse.
    static TagSyncPair rule(const std::string& from, const std::string& to) {
        return {*TagNameFromRaw(from), *TagNameFromRaw(to)};
    }
    // The apply item is found by its position, so a change in the bar's order has to be followed
    // here.
    bool touchBarApplyEnabled() const { return sheet->dynamicTouchBar().displayedItems()[2]->isEnabled(); }

    std::shared_ptr<TagValueSyncWindowController> sheet = std::make_shared<TagValueSyncWindowController>();
};

TEST_F(TagValueSyncSheet, RulesArePickedAddedTwiceIfAskedAndOKNeedsOne) {
    EXPECT_FALSE(sheet->validateButton()->isEnabled());
    EXPECT_FALSE(touchBarApplyEnabled());
    EXPECT_TRUE(sheet->cancelButton()->isEnabled());
    // Called directly, past the disabled button, to show that the method itself refuses an empty
    // list.
    sheet->validateSheet();
    testsupport::pumpEvents();
    EXPECT_FALSE(code) << "OK with no rule does nothing";

    pickNext("EXIF:Make");
    sheet->searchTagSource();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sheet->tagSource().has_value(); }));
    EXPECT_EQ(sheet->tagSourceTextField()->text(), "EXIF:Make");
    // A source alone does not make a rule; the button waits for the destination too.
    EXPECT_FALSE(sheet->addTagPairButton()->isEnabled());
    pickNext("EXIF:Model");
    sheet->searchTagDest();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sheet->tagDest().has_value(); }));
    EXPECT_TRUE(sheet->addTagPairButton()->isEnabled());
    sheet->addPair();
    EXPECT_EQ(sheet->tagSourceTextField()->text(), "");
    EXPECT_EQ(sheet->tagDestTextField()->text(), "");
    EXPECT_FALSE(sheet->addTagPairButton()->isEnabled());
    // Replaces the pair just added instead of appending to it, which is why the sheet ends with 3
    // rules and not 4.
    sheet->setTagCopies(
        {rule("EXIF:Make", "EXIF:Model"), rule("EXIF:Make", "EXIF:Model"), rule("EXIF:Artist", "EXIF:Artist")});
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"EXIF:Make>EXIF:Model", "EXIF:Make>EXIF:Model", "EXIF:Artist>EXIF:Artist"}))
        << "duplicates and a tag copied into itself are kept";
    EXPECT_TRUE(sheet->validateButton()->isEnabled());
    EXPECT_TRUE(touchBarApplyEnabled());
    picture(*sheet->window(), "tag-sync");
    QTest::mouseClick(sheet->validateButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 1);
    EXPECT_EQ(sheet->tagCopies().size(), 3u);
}

TEST_F(TagValueSyncSheet, ATagThatDescribesThePictureIsASourceButNoDestination) {
    pickNext("EXIF:ImageWidth");
    sheet->searchTagSource();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sheet->tagSource().has_value(); }));
    // The answer 0 cancels the picker after a look at its list. Finding EXIF:ExifImageWidth once
    // shows that the search did deliver, so the missing EXIF:ImageWidth was really left out.
    testsupport::ModalScript::current().sheet(0, [](QWidget& picker) {
        const auto names = searched(picker, "Image Width");
        EXPECT_EQ(std::count(names.begin(), names.end(), "EXIF:ExifImageWidth"), 1);
        EXPECT_EQ(std::count(names.begin(), names.end(), "EXIF:ImageWidth"), 0);
    });
    sheet->searchTagDest();
    // No destination will be set, so the wait is for the script to be used up. The events run
    // afterwards give a wrongly set destination time to appear.
    ASSERT_TRUE(testsupport::pumpUntil([] { return testsupport::ModalScript::current().remaining() == 0; }));
    testsupport::pumpEvents();
    EXPECT_EQ(sheet->tagSourceTextField()->text(), "EXIF:ImageWidth");
    EXPECT_FALSE(sheet->tagDest());
}

// A drop row counts in the list as it was before the move. From a, b, c, d, dragging rows 0 and 1
// above row 3 puts them in front of d, which gives c, a, b, d.
TEST_F(TagValueSyncSheet, TwoDraggedRulesKeepTheirOrderAndADropOnARowIsRefused) {
    const auto a = rule("EXIF:Make", "EXIF:Model"), b = rule("EXIF:Artist", "EXIF:Copyright"),
               c = rule("EXIF:Software", "EXIF:ImageDescription"), d = rule("EXIF:Model", "EXIF:Make");
    sheet->setTagCopies({a, b, c, d});
    const auto data = sheet->writeRows({0, 1});
    ASSERT_TRUE(data);
    EXPECT_FALSE(sheet->validateDrop(*data, 3, TableDropOperation::on));
    // Accepting is tried although validation has just refused, so acceptDrop() must make the same
    // check itself.
    EXPECT_FALSE(sheet->acceptDrop(*data, 3, TableDropOperation::on));
    EXPECT_TRUE(sheet->validateDrop(*data, 3, TableDropOperation::above));
    EXPECT_TRUE(sheet->acceptDrop(*data, 3, TableDropOperation::above));
    EXPECT_EQ(sheet->tagCopies(), (std::vector{c, a, b, d}));

    // The type is the sheet's own but the bytes are unreadable, so the refusal has to come from
    // decoding them.
    QMimeData foreign;
    foreign.setData(TagValueSyncWindowController::pairsTableViewRowPBType(), "not an archive");
    EXPECT_FALSE(sheet->acceptDrop(foreign, 0, TableDropOperation::above));
    // Row 2 exists but row 9 does not in a list of four. The whole drop is refused, and the
    // comparison below shows that row 2 was not moved on its own.
    const auto past = sheet->writeRows({2, 9});
    EXPECT_FALSE(sheet->acceptDrop(*past, 0, TableDropOperation::above)) << "a row the list lacks";
    EXPECT_EQ(sheet->tagCopies(), (std::vector{c, a, b, d}));
}

TEST_F(TagValueSyncSheet, TheMoreCellDeletesItsRowAndTheSheetTheSelection) {
    const auto a = rule("EXIF:Make", "EXIF:Model"), b = rule("EXIF:Artist", "EXIF:Copyright"),
               c = rule("EXIF:Software", "EXIF:ImageDescription");
    sheet->setTagCopies({a, b, c});
    ValidatedItem item{"deletePairs:", 0, std::nullopt};
    EXPECT_FALSE(sheet->validateUserInterfaceItem(item)) << "nothing selected";
    auto& table = *sheet->valueTableView();
    auto* more = dynamic_cast<TagValueSyncMoreTableCellView*>(table.itemDelegateForColumn(3));
    ASSERT_NE(more, nullptr);
    // The row comes from the index passed in, not from the selection, which is still empty. Row 1
    // is b, so a and c remain.
    more->deletePairs(table.model()->index(1, 3));
    EXPECT_EQ(sheet->tagCopies(), (std::vector{a, c}));
    // Two rules are left, so selecting rows 0 and 1 covers the list and the sheet's own deletion
    // empties it.
    selectOnlyRows(table, {0, 1});
    EXPECT_TRUE(sheet->validateUserInterfaceItem(item));
    sheet->deletePairs();
    EXPECT_TRUE(sheet->tagCopies().empty());
    EXPECT_FALSE(sheet->validateButton()->isEnabled());
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 0);
}

} // namespace
