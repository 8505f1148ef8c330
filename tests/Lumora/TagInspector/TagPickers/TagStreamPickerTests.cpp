/*
 * Presents the stream picker sheet and follows a pick through searching, clicking, the arrow keys,
 * Apply and Cancel. The unfiltered list has the order of TagStream::allCases, so a stream's
 * position there is its row. The tests keep three things apart: the picked stream, the selected
 * row and the marked row; the pick may stay while no row shows it. Searches finish later, so the
 * rows are read after waiting for the engine.
 */
#include "PickerSheets.hpp"

#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/PickerNameTableCellView.hpp"
#include "Lumora/TagInspector/TagStreamPickerWindowController.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace pickertest {

namespace {

// Empty when the row carries no stream.
std::optional<TagStream> rowStream(const QTableView& table, int row) {
    return PickerNameTableCellView::tagStream(table.model()->index(row, 0));
}

// Gives a table row only while no search text narrows the list: a stream further down allCases can
// be row 0 of a search. A stream outside allCases gives the size, one past the last row.
int streamRowOf(const TagStream& stream) {
    const auto& all = TagStream::allCases();
    return static_cast<int>(std::find(all.begin(), all.end(), stream) - all.begin());
}

// Asks the validation that serves commands, which is a separate path from the button's own enabled
// state; tests check both.
bool applyIsEnabled(const TagStreamPickerWindowController& sheet) {
    ValidatedItem item{"applySheet:", 0, std::nullopt};
    return sheet.validateUserInterfaceItem(item);
}

class TagStreamPicker : public ::testing::Test {
protected:
    // Declared before the sheet, so it is destroyed after the fixture's reference to the sheet.
    SheetHost host;
    std::shared_ptr<TagStreamPickerWindowController> sheet = std::make_shared<TagStreamPickerWindowController>();
};

TEST_F(TagStreamPicker, APreselectedStreamIsCheckedSelectedAndCentredOnceTheStreamsArrive) {
    sheet->setInstructions("Choose the stream to copy from");
    // Set before the sheet is shown, when there are no rows to select yet; the selection, mark and
    // scrolling have to follow when the first search ends.
    sheet->setSelectedTagStream(TagStream::streamIPTC());
    const auto answer = host.present(sheet, 1, [&](QWidget& window) {
        QTableView& table = *sheet->tableView();
        EXPECT_EQ(sheet->instructionsTitleField()->text(), "Choose the stream to copy from");
        EXPECT_EQ(table.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole), QVariant(QString()));
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_FALSE(sheet->progressIndicator()->isVisible());
        ASSERT_EQ(table.model()->rowCount(), static_cast<int>(TagStream::allCases().size())) << "every stream";
        const int row = streamRowOf(TagStream::streamIPTC());
        EXPECT_EQ(rowStream(table, row), TagStream::streamIPTC());
        EXPECT_EQ(selectedRowList(table), std::vector{row});
        EXPECT_EQ(markedRows(table), std::vector{row});
        EXPECT_EQ(table.rowHeight(row), 42);
        EXPECT_TRUE(isRowCentred(table, row)) << "the picked row is scrolled to the middle";
        EXPECT_TRUE(sheet->applyButton()->isEnabled());
        testsupport::Screenshot::write(window, "tag-stream-picker-sheet");
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(sheet->selectedTagStream(), TagStream::streamIPTC());
}

TEST_F(TagStreamPicker, TheStreamsAreSearchedByNameAndAPickOutsideTheListStaysPicked) {
    const auto answer = host.present(sheet, 0, [&](QWidget&) {
        QTableView& table = *sheet->tableView();
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_FALSE(applyIsEnabled(*sheet));
        EXPECT_FALSE(sheet->applyButton()->isEnabled());

        // The search ignores case and accepts part of a name: "quick" leaves QuickTime as the
        // single row.
        sheet->searchField()->setText("quick");
        // Checked before waiting, while the search is still under way; after the wait the
        // indicator would be hidden again.
        EXPECT_TRUE(sheet->progressIndicator()->isVisible()) << "shown while the search runs";
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        ASSERT_EQ(table.model()->rowCount(), 1);
        EXPECT_EQ(rowStream(table, 0), TagStream::streamQuickTime());
        clickRow(table, 0);
        EXPECT_EQ(sheet->selectedTagStream(), TagStream::streamQuickTime());
        EXPECT_EQ(markedRows(table), std::vector{0}) << "the mark follows the click at once";
        EXPECT_TRUE(applyIsEnabled(*sheet));

        sheet->searchField()->setText("no stream is named so");
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_EQ(table.model()->rowCount(), 0);
        EXPECT_EQ(sheet->selectedTagStream(), TagStream::streamQuickTime()) << "an emptied list keeps the pick";
        EXPECT_TRUE(sheet->applyButton()->isEnabled());

        sheet->searchField()->clear();
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        // The stream was row 0 of the narrowed list, but in the full list its row is its place in
        // allCases, so the selection has to be found again by stream and not by row number.
        const int row = streamRowOf(TagStream::streamQuickTime());
        EXPECT_EQ(selectedRowList(table), std::vector{row}) << "the pick is selected again";
        // An emptied selection must not be taken for a cleared pick, since a list that loses its
        // rows also loses its selection.
        table.clearSelection();
        EXPECT_TRUE(selectedRowList(table).empty());
        EXPECT_EQ(sheet->selectedTagStream(), TagStream::streamQuickTime()) << "deselecting keeps the pick";

        // A stream made from an unlisted name still counts as a pick, so Apply stays enabled
        // although no row is selected or marked.
        sheet->setSelectedTagStream(TagStream("NoSuchStream"));
        EXPECT_TRUE(selectedRowList(table).empty()) << "a stream that is not offered selects no row";
        EXPECT_TRUE(markedRows(table).empty());
        EXPECT_TRUE(sheet->applyButton()->isEnabled());
    });
    EXPECT_EQ(answer, 0);
}

TEST_F(TagStreamPicker, ApplyWithoutAPickDoesNothingAndCancelEndsWithZero) {
    const auto answer = host.present(sheet, 1, [&](QWidget& window) {
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        const auto& items = sheet->dynamicTouchBar().displayedItems();
        ASSERT_EQ(items.size(), 4u) << "space, Cancel, Apply, space";
        EXPECT_EQ(items[0]->identifier(), DynamicTouchBar::flexibleSpaceIdentifier);
        EXPECT_EQ(items[1]->button()->title, "Cancel");
        EXPECT_EQ(items[2]->button()->title, "Apply");
        EXPECT_EQ(items[2]->button()->width, 160);
        EXPECT_TRUE(items[1]->isEnabled());
        EXPECT_FALSE(items[2]->isEnabled()) << "nothing is picked";

        // Three routes lead to Apply: the direct call, the action sent through the responder, and
        // the Return key in the window. Each has to refuse while nothing is picked.
        sheet->applySheet();
        sheet->responder()->perform("applySheet:", nullptr);
        QTest::keyClick(&window, Qt::Key_Return);
        // Lets queued events run first, so that a close merely posted by one of the three would
        // show in the next check.
        testsupport::pumpEvents();
        EXPECT_TRUE(ModalSession::isRunning(&window)) << "Apply with nothing picked does nothing";
        // An action that is not the sheet's own is refused whatever is picked.
        ValidatedItem other{"copy:", 0, std::nullopt};
        EXPECT_FALSE(sheet->validateUserInterfaceItem(other));

        sheet->setSelectedTagStream(TagStream::streamEXIF());
        EXPECT_TRUE(items[2]->isEnabled()) << "the touch bar follows the pick";
        // Ends the session with 0, although present was given 1.
        sheet->cancelSheet();
    });
    EXPECT_EQ(answer, 0) << "Cancel ends with 0";
    // Cancel does not reset the pick, so a caller has to go by the answer and not by whether a
    // stream is set.
    EXPECT_EQ(sheet->selectedTagStream(), TagStream::streamEXIF());
}

TEST_F(TagStreamPicker, ArrowKeysMoveThePickAndADoubleClickApplies) {
    sheet->setSelectedTagStream(TagStream::streamEXIF());
    const auto answer = host.present(sheet, 0, [&](QWidget& window) {
        QTableView& table = *sheet->tableView();
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        const int row = streamRowOf(TagStream::streamEXIF());
        // The window is made active so that the search field can take the keyboard focus.
        QApplication::setActiveWindow(&window);
        sheet->searchField()->setFocus();
        QTest::keyClick(sheet->searchField(), Qt::Key_Down);
        EXPECT_EQ(sheet->selectedTagStream(), TagStream::allCases()[static_cast<std::size_t>(row + 1)])
            << "the search field leaves the arrow to the table";
        // The pick is at row + 1 after the Down key, so two Ups are needed to reach row - 1: from
        // row 4 the keys lead to 5, 4 and 3. The stream therefore needs a neighbour on both sides.
        QTest::keyClick(sheet->searchField(), Qt::Key_Up);
        QTest::keyClick(sheet->searchField(), Qt::Key_Up);
        EXPECT_EQ(sheet->selectedTagStream(), TagStream::allCases()[static_cast<std::size_t>(row - 1)]);
        // Picks the row and applies at once, so the answer is 1 although present was given 0.
        doubleClickRow(table, 2);
    });
    EXPECT_EQ(answer, 1) << "the double click applied";
    EXPECT_EQ(sheet->selectedTagStream(), TagStream::allCases()[2]);
}

} // namespace

} // namespace pickertest
