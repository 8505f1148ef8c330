/*
 * Drives the sheet that picks the tag and the order files are sorted by, and checks what it shows
 * and the sort it holds afterwards. Each test body runs inside host.present while the sheet is up,
 * and waits for the search engine before reading rows, because a new text or another tag set
 * starts a search that changes them. Where a body ends nothing itself, the expected answer is the
 * code given to present; applying gives 1 and cancelling 0. The last test hands the chosen sort to
 * a file list and checks the resulting order.
 */
#include "PickerSheets.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/FileSortOptionsTableCellView.hpp"
#include "Lumora/TagInspector/FileSortOptionsWindowController.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "Support/ToolEditors.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace pickertest {

namespace {
using Order = MetadataFileListSort::SortOrder;

// The tag's row in the engine's latest results. A tag that is absent gives the number of results,
// one past the last row, so the value is a usable row only when the tag was found.
int sortRowOf(const FileSortOptionsWindowController& sheet, const TagItem& item) {
    const auto& found = sheet.searchEngine()->foundTagItems();
    return static_cast<int>(std::find(found.begin(), found.end(), item) - found.begin());
}

// Members are built in this order and destroyed in reverse, so the tag set outlives the host and
// the sheet. The shared pointer keeps the sheet readable after it has ended, when the tests look
// at its sort.
class FileSortOptionsSheet : public ::testing::Test {
protected:
    ApplicationTagSet tagSet;
    SheetHost host;
    std::shared_ptr<FileSortOptionsWindowController> sheet = std::make_shared<FileSortOptionsWindowController>();
};

TEST_F(FileSortOptionsSheet, TheDefaultSortTagIsCheckedAndCentredOnceTheFirstSearchAnswers) {
    // Stored before the sheet is presented; with no choice written, as in the next test, the
    // pop-up shows "Chosen tags" instead.
    UserDefaultsKeys::reducedTagSetUserChoice().write(ReducedTagSetUserChoice::all);
    const auto answer = host.present(sheet, 0, [&](QWidget& window) {
        QTableView& table = *sheet->tableView();
        EXPECT_EQ(FileSortOptionsTableCellView().columnIdentifier(), "FileSortOptionsTableColumn");
        // A failed ASSERT leaves only this lambda, not the test: the check of the answer after it
        // still runs.
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        const int row = sortRowOf(*sheet, TagItems::itemFileFileName());
        ASSERT_LT(row, table.model()->rowCount());
        EXPECT_EQ(selectedRowList(table), std::vector{row});
        EXPECT_EQ(markedRows(table), std::vector{row});
        EXPECT_TRUE(isRowCentred(table, row));
        EXPECT_EQ(sheet->sortOrderPopUpButton()->currentText(), "Ascending");
        EXPECT_EQ(sheet->reducedTagSetPopUpButton()->currentText(), "All tags");
        EXPECT_TRUE(sheet->applyButton()->isEnabled());
        const auto& touchBar = sheet->dynamicTouchBar().displayedItems();
        // Asserted before indexing, so that a shorter bar ends the body here instead of being read
        // past its end.
        ASSERT_EQ(touchBar.size(), 4u);
        EXPECT_EQ(touchBar[2]->button()->title, "Sort");
        EXPECT_TRUE(touchBar[1]->isEnabled() && touchBar[2]->isEnabled());
        testsupport::Screenshot::write(window, "file-sort-options-sheet");
    });
    EXPECT_EQ(answer, 0);
}

TEST_F(FileSortOptionsSheet, ASearchWithoutTheSortTagLeavesItUnchangedAndCancellingKeepsTheTagSetChoice) {
    const auto answer = host.present(sheet, 1, [&](QWidget&) {
        QTableView& table = *sheet->tableView();
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_EQ(sheet->reducedTagSetPopUpButton()->currentText(), "Chosen tags");
        sheet->searchField()->setText("exif model");
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_GT(table.model()->rowCount(), 0);
        EXPECT_TRUE(selectedRowList(table).empty()) << "File:FileName is not among the results";
        EXPECT_TRUE(markedRows(table).empty());
        sheet->applySheet();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(sheet->fileSort(), MetadataFileListSort()) << "the sort tag is unchanged";

    auto second = std::make_shared<FileSortOptionsWindowController>();
    const auto cancelled = host.present(second, 0, [&](QWidget&) {
        ASSERT_TRUE(waitForSearch(*second->searchEngine()));
        // Entry 2 is the one stored as "popular", as the reads after Cancel show. Row numbers
        // taken before this change no longer hold, so the row to click is looked up again after
        // the wait.
        choose(*second->reducedTagSetPopUpButton(), 2);
        EXPECT_TRUE(second->searchEngine()->isSearching()) << "the same text is searched again";
        ASSERT_TRUE(waitForSearch(*second->searchEngine()));
        clickRow(*second->tableView(), sortRowOf(*second, TagItems::itemEXIFMake()));
        EXPECT_EQ(second->fileSort().tagName, TagItems::itemEXIFMake().name) << "a click moves the check mark";
        EXPECT_EQ(markedRows(*second->tableView()), std::vector{sortRowOf(*second, TagItems::itemEXIFMake())});
        second->cancelSheet();
    });
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(UserDefaultsKeys::reducedTagSetUserChoice().read(), ReducedTagSetUserChoice::popular)
        << "\"popular\" stays stored after Cancel";
    // The typed read agrees with the typed write whatever text lies between them; this pins the
    // stored text itself.
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey("ReducedTagSetUserChoice"), "popular");
}

TEST_F(FileSortOptionsSheet, ADoubleClickAppliesTheRowsTagAndArrowKeysMoveIt) {
    // Descending differs from the order the first test finds in an untouched sheet, so an order
    // lost on the way would show.
    sheet->setFileSort(MetadataFileListSort(TagItems::itemEXIFModel().name, Order::descending));
    const auto answer = host.present(sheet, 0, [&](QWidget& window) {
        QTableView& table = *sheet->tableView();
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_EQ(sheet->sortOrderPopUpButton()->currentText(), "Descending");
        const int row = sortRowOf(*sheet, TagItems::itemEXIFModel());
        EXPECT_EQ(selectedRowList(table), std::vector{row});
        // A widget gets the keyboard focus only in the active window, so the window is activated
        // before the field asks for it.
        QApplication::setActiveWindow(&window);
        sheet->searchField()->setFocus();
        // The key goes to the search field, yet the table's row moves by one: from row 5, the sort
        // tag becomes that of found item 6.
        QTest::keyClick(sheet->searchField(), Qt::Key_Down);
        const auto& found = sheet->searchEngine()->foundTagItems();
        EXPECT_EQ(sheet->fileSort().tagName, found[static_cast<std::size_t>(row + 1)].name)
            << "an arrow key changes the sort tag like a click";
        EXPECT_EQ(sheet->fileSort().order, Order::descending) << "the order stays";
        // The answer becomes 1 although present was given 0, which tells an applied sheet from one
        // merely ended with the given code.
        doubleClickRow(table, 0);
    });
    EXPECT_EQ(answer, 1) << "the double click applied";
    EXPECT_EQ(sheet->fileSort().tagName, sheet->searchEngine()->foundTagItems().front().name);
}

TEST_F(FileSortOptionsSheet, EXIFMakeDescendingSortsFilesMadeByTheTool) {
    testsupport::TempDir folder;
    std::vector<std::filesystem::path> paths;
    // Canon, Nikon, Apple is neither ascending nor descending, so a list left unsorted cannot pass
    // the check at the end.
    for (const char* make : {"Canon", "Nikon", "Apple"}) {
        const auto path = folder.write(std::string(make) + ".jpg", testsupport::tinyJpeg());
        // Without -overwrite_original, exiftool would leave a backup copy beside each picture.
        testsupport::exiftool({std::string("-EXIF:Make=") + make, "-overwrite_original", path.string()});
        paths.push_back(path);
    }
    const auto answer = host.present(sheet, 0, [&](QWidget&) {
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        sheet->searchField()->setText("exif make");
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        clickRow(*sheet->tableView(), sortRowOf(*sheet, TagItems::itemEXIFMake()));
        choose(*sheet->sortOrderPopUpButton(), 1);
        QTest::mouseClick(sheet->applyButton(), Qt::LeftButton);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(sheet->fileSort(), MetadataFileListSort(TagItems::itemEXIFMake().name, Order::descending));

    MetadataFileList list;
    for (const auto& editor : testsupport::readEditors(paths))
        list.appendFiles({std::make_shared<MetadataFile>(editor)});
    // The sort is taken from the ended sheet, so the tag name it holds must be one the list can
    // find in the files just read.
    list.sortFiles(sheet->fileSort());
    std::vector<std::string> sorted;
    for (const auto& file : list.files())
        sorted.push_back(file->editor()->source().url().filename().string());
    EXPECT_EQ(sorted, (std::vector<std::string>{"Nikon.jpg", "Canon.jpg", "Apple.jpg"}));
}

} // namespace

} // namespace pickertest
