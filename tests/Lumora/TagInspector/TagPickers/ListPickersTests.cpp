/*
 * Drives the two sheets that build a list, of tags or of streams, by moving rows from an available
 * table to a chosen one. The available rows are the search engine's results, so a test waits for
 * each search and looks its rows up again afterwards. The bodies run inside host.present and act
 * through clicks, buttons' methods or drag data; the chosen list is read back from the sheet,
 * often after it has ended. Adding keeps the order of adding and skips what is already chosen,
 * while drops place rows at a given position.
 */
#include "PickerSheets.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/PrivateDragType.hpp"
#include "Lumora/TagInspector/TagNamesPickerWindowController.hpp"
#include "Lumora/TagInspector/TagStreamsPickerWindowController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

namespace pickertest {

namespace {
using Strings = std::vector<std::string>;
using Table = TagNamesPickerWindowController::Table;

// Gives a braced list the type of a vector; assigned to an auto variable directly, the braces
// would become an initializer_list, whose elements do not outlive it.
std::vector<TagItem> items(std::initializer_list<TagItem> list) {
    return list;
}

/// Selects the found tags of these names in the available table.
void selectFound(TagNamesPickerWindowController& sheet, const Strings& wanted) {
    platform::IndexSet rows;
    const auto& found = sheet.searchEngine()->foundTagItems();
    for (std::size_t row = 0; row < found.size(); ++row)
        if (std::find(wanted.begin(), wanted.end(), found[row].name.rawValue()) != wanted.end())
            rows.insert(row);
    // Each wanted name must match exactly one row, or the counts differ. The ASSERT leaves only
    // this helper: the selection is then untouched and the caller goes on with the failure
    // recorded.
    ASSERT_EQ(rows.size(), wanted.size()) << "not all found";
    selectOnlyRows(*sheet.availableItemsTableView(), rows);
}

/// The row of the found tag of this name.
int foundRow(TagNamesPickerWindowController& sheet, const std::string& name) {
    const auto& found = sheet.searchEngine()->foundTagItems();
    for (std::size_t row = 0; row < found.size(); ++row)
        if (found[row].name.rawValue() == name)
            return static_cast<int>(row);
    // A recorded failure does not stop the test, so the caller still needs a row number; it gets 0
    // and goes on, with the test already failed.
    ADD_FAILURE() << name << " not found";
    return 0;
}

/// The names of the found tags selected in the available table.
Strings selectedFound(TagNamesPickerWindowController& sheet) {
    Strings selected;
    // Selected rows are turned into names through the engine's current results. Should the table
    // select a row past those results, at() throws instead of reading beyond them.
    for (const int row : selectedRowList(*sheet.availableItemsTableView()))
        selected.push_back(sheet.searchEngine()->foundTagItems().at(static_cast<std::size_t>(row)).name.rawValue());
    return selected;
}

/// Searches the text and waits for the result.
void search(TagNamesPickerWindowController& sheet, const char* text) {
    // Setting the text starts the search. Its results can shift or drop rows, so callers take row
    // numbers only after this returns.
    sheet.searchField()->setText(text);
    ASSERT_TRUE(waitForSearch(*sheet.searchEngine()));
}

class TagNamesPicker : public ::testing::Test {
protected:
    // SetUp runs after the members are built, so the choice is stored once the sheet exists but
    // before a test presents it.
    void SetUp() override { UserDefaultsKeys::reducedTagSetUserChoice().write(ReducedTagSetUserChoice::all); }

    ApplicationTagSet tagSet;
    SheetHost host;
    std::shared_ptr<TagNamesPickerWindowController> sheet = std::make_shared<TagNamesPickerWindowController>();
};

TEST_F(TagNamesPicker, TagsAreAddedOnceInTheOrderOfAddingAndRemovingTheLastDisablesApply) {
    sheet->setInstructions("Choose the tags to leave out of the import");
    const auto answer = host.present(sheet, 0, [&](QWidget& window) {
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_EQ(sheet->instructionsTitleField()->text(), "Choose the tags to leave out of the import");
        EXPECT_FALSE(sheet->applyButton()->isEnabled()) << "an empty list cannot be applied";
        EXPECT_FALSE(sheet->addItemsButton()->isEnabled());

        search(*sheet, "exif make");
        const auto shown = rowTexts(*sheet->availableItemsTableView());
        EXPECT_NE(std::find(shown.begin(), shown.end(), "- EXIF Make"), shown.end()) << "a hyphen and the name";
        selectFound(*sheet, {"EXIF:Make"});
        EXPECT_TRUE(sheet->addItemsButton()->isEnabled());
        sheet->addSelectedItems();
        search(*sheet, "file name");
        selectFound(*sheet, {"File:FileName"});
        sheet->addSelectedItems();
        // Another text finds the same tag again, so the duplicate is offered through a different
        // set of results, not by a second press on the same selection.
        search(*sheet, "make");
        selectFound(*sheet, {"EXIF:Make"});
        sheet->addSelectedItems();
        EXPECT_EQ(names(sheet->selectedTagItems()), (Strings{"EXIF:Make", "File:FileName"}))
            << "a tag added twice is kept once, in the order of adding";
        EXPECT_EQ(rowTexts(*sheet->chosenItemsTableView()), (Strings{"- EXIF Make", "- File Name"}));
        EXPECT_EQ(selectedRowList(*sheet->availableItemsTableView()).size(), 1u) << "the selection stays";
        EXPECT_TRUE(sheet->applyButton()->isEnabled());
        testsupport::Screenshot::write(window, "tag-names-picker-sheet");

        // Both chosen entries go in one removal, which takes the list from two to none and so must
        // disable Apply again.
        selectOnlyRows(*sheet->chosenItemsTableView(), {0, 1});
        EXPECT_TRUE(sheet->removeItemsButton()->isEnabled());
        sheet->removeSelectedItems();
        EXPECT_TRUE(sheet->selectedTagItems().empty());
        EXPECT_FALSE(sheet->applyButton()->isEnabled());
        const auto& touchBar = sheet->dynamicTouchBar().displayedItems();
        ASSERT_EQ(touchBar.size(), 4u);
        EXPECT_FALSE(touchBar[2]->isEnabled());
        // Called directly, past the disabled button, to show that the method itself refuses an
        // empty list. The sheet is still running afterwards, and the answer is the 0 given to
        // present.
        sheet->applySheet();
        EXPECT_TRUE(ModalSession::isRunning(&window)) << "Apply with an empty list does nothing";
    });
    EXPECT_EQ(answer, 0);
}

TEST_F(TagNamesPicker, ASearchKeepsSelectedTheTagsClickedNeverTheirRowNumbers) {
    host.present(sheet, 0, [&](QWidget&) {
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        QTableView& available = *sheet->availableItemsTableView();
        search(*sheet, "exif m");
        clickRow(available, foundRow(*sheet, "EXIF:Make"));
        // Control adds the row to the selection; a plain click would replace EXIF:Make with
        // EXIF:Model.
        clickRow(available, foundRow(*sheet, "EXIF:Model"), Qt::ControlModifier);
        ASSERT_EQ(selectedFound(*sheet), (Strings{"EXIF:Make", "EXIF:Model"}));

        // The longer text still matches EXIF:Model but no longer EXIF:Make, so one selected tag
        // stays and the other is hidden.
        search(*sheet, "exif mode");
        EXPECT_EQ(selectedFound(*sheet), Strings{"EXIF:Model"}) << "the tag still shown, at its new row";
        search(*sheet, "flash");
        EXPECT_TRUE(selectedFound(*sheet).empty()) << "no tag found was clicked";
        EXPECT_FALSE(sheet->addItemsButton()->isEnabled());
        // With nothing selected this adds nothing. The check at the end of the body would catch
        // it, as a tag added here would appear in that list.
        sheet->addSelectedItems();
        // Back at the first text both tags are shown again, and neither may return to the
        // selection.
        search(*sheet, "exif m");
        EXPECT_TRUE(selectedFound(*sheet).empty()) << "a tag a search hid left the selection";

        clickRow(available, foundRow(*sheet, "EXIF:Make"));
        // The clicked tag stays selected through this search, so adding takes EXIF:Make itself and
        // not whatever now stands at its old row.
        search(*sheet, "make");
        sheet->addSelectedItems();
        EXPECT_EQ(names(sheet->selectedTagItems()), Strings{"EXIF:Make"}) << "only what was clicked is added";
    });
}

TEST_F(TagNamesPicker, AnEmptyListIsAppliedOnlyWhenTheCallerAllowsIt) {
    sheet->setSelectedTagItems(items({TagItems::itemEXIFMake()}));
    // With this flag set, Apply stays enabled and ends the sheet with 1 on an empty list, which
    // the first test sees refused without it.
    sheet->allowsEmptyList = true;
    const auto answer = host.present(sheet, 0, [&](QWidget&) {
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_EQ(rowTexts(*sheet->chosenItemsTableView()), Strings{"- EXIF Make"}) << "the list given before";
        selectOnlyRows(*sheet->chosenItemsTableView(), {0});
        sheet->removeSelectedItems();
        EXPECT_TRUE(sheet->applyButton()->isEnabled());
        sheet->applySheet();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(sheet->selectedTagItems().empty());
}

TEST_F(TagNamesPicker, DropsInsertAvailableRowsAndMoveChosenRowsAndRefuseTheRest) {
    const auto chosen = items(
        {TagItems::itemEXIFMake(), TagItems::itemEXIFModel(), TagItems::itemFileFileName(), TagItems::itemXMPRating()});
    sheet->setSelectedTagItems(chosen);
    const auto answer = host.present(sheet, 1, [&](QWidget&) {
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        search(*sheet, "exif m");
        const auto& found = sheet->searchEngine()->foundTagItems();
        const auto rowOf = [&](const TagItem& item) {
            return static_cast<std::size_t>(std::find(found.begin(), found.end(), item) - found.begin());
        };
        // One dragged tag is already chosen and the other is not, so a single drop covers both the
        // skipping and the inserting.
        const platform::IndexSet dragged{rowOf(TagItems::itemEXIFMake()), rowOf(TagItems::itemEXIFMakerNoteSafety())};
        const auto fromAvailable = sheet->writeRows(Table::available, dragged);
        EXPECT_FALSE(sheet->validateDrop(Table::chosen, *fromAvailable, 2, TableDropOperation::on));
        EXPECT_FALSE(sheet->acceptDrop(Table::chosen, *fromAvailable, 2, TableDropOperation::on))
            << "a drop onto a row";
        EXPECT_FALSE(sheet->acceptDrop(Table::available, *fromAvailable, 0, TableDropOperation::above))
            << "a drop on the available list";
        // Position 2 lies before File:FileName. EXIF:Make is skipped, so EXIF:MakerNoteSafety
        // alone goes in there and the list grows from four entries to five.
        EXPECT_TRUE(sheet->acceptDrop(Table::chosen, *fromAvailable, 2, TableDropOperation::above));
        EXPECT_EQ(names(sheet->selectedTagItems()),
                  (Strings{"EXIF:Make", "EXIF:Model", "EXIF:MakerNoteSafety", "File:FileName", "XMP:Rating"}))
            << "inserted between the second and third rows, less the tag already chosen";

        // Rows 2 and 4 are EXIF:MakerNoteSafety and XMP:Rating. They move to positions 0 and 1,
        // and the three others follow in their former order.
        EXPECT_TRUE(
            sheet->acceptDrop(Table::chosen, *sheet->writeRows(Table::chosen, {2, 4}), 0, TableDropOperation::above));
        EXPECT_EQ(names(sheet->selectedTagItems()),
                  (Strings{"EXIF:MakerNoteSafety", "XMP:Rating", "EXIF:Make", "EXIF:Model", "File:FileName"}))
            << "two chosen entries dragged to the top keep their order";

        // The list now has five entries, rows 0 to 4, so row 5 below is the first that does not
        // exist. This copy is what each refused drop is measured against.
        const auto before = sheet->selectedTagItems();
        const auto stale =
            RowDragArchive::archive({5}, TagNamesPickerWindowController::chosenItemsTableViewRowPBType());
        EXPECT_FALSE(sheet->acceptDrop(Table::chosen, *stale, 0, TableDropOperation::above)) << "rows past the list";
        EXPECT_FALSE(
            sheet->acceptDrop(Table::chosen, *sheet->writeRows(Table::chosen, {0}), 9, TableDropOperation::above))
            << "a position past the list";
        // Row 0 exists and the position is valid, so only the type's name can be the ground for
        // refusing this drop.
        const auto otherProgram = RowDragArchive::archive({0}, makePrivateDragType("availableItemsTableViewRow"));
        EXPECT_FALSE(sheet->acceptDrop(Table::chosen, *otherProgram, 0, TableDropOperation::above))
            << "another running program's type";
        // The reverse case: the type is the sheet's own, but the bytes cannot be read as rows.
        QMimeData damaged;
        damaged.setData(TagNamesPickerWindowController::availableItemsTableViewRowPBType(), "not an index set");
        EXPECT_FALSE(sheet->acceptDrop(Table::chosen, damaged, 0, TableDropOperation::above));
        EXPECT_EQ(sheet->selectedTagItems(), before) << "refused drops change nothing";
    });
    // Nothing in the body ends the sheet, so the expected 1 is the code given to present.
    EXPECT_EQ(answer, 1);
}

TEST_F(TagNamesPicker, AddingOnlyChosenTagsChangesNothingAndTheDragTypesArePrivateToTheRun) {
    sheet->setSelectedTagItems(items({TagItems::itemEXIFMake()}));
    host.present(sheet, 0, [&](QWidget&) {
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        search(*sheet, "exif make");
        selectFound(*sheet, {"EXIF:Make"});
        // Equal names would not reveal a needless refresh of the chosen table; counting the
        // model's change signals does.
        int resets = 0;
        QObject::connect(sheet->chosenItemsTableView()->model(), &QAbstractItemModel::dataChanged, [&] { ++resets; });
        sheet->addSelectedItems();
        EXPECT_EQ(names(sheet->selectedTagItems()), Strings{"EXIF:Make"});
        EXPECT_EQ(resets, 0) << "the chosen table is left as it was";
        sheet->setSelectedTagItems(items({TagItems::itemEXIFMake()}));
        EXPECT_EQ(resets, 0) << "the same list changes nothing";
    });
    // After the prefix comes a UUID in capitals: eight hex digits, three groups of four, then
    // twelve.
    const QRegularExpression form("^private\\.availableItemsTableViewRow[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$");
    EXPECT_TRUE(form.match(TagNamesPickerWindowController::availableItemsTableViewRowPBType()).hasMatch())
        << TagNamesPickerWindowController::availableItemsTableViewRowPBType().toStdString();
    EXPECT_TRUE(
        TagNamesPickerWindowController::chosenItemsTableViewRowPBType().startsWith("private.chosenItemsTableViewRow"));
    // Two calls must give the same type, or rows written under it would not be recognised when
    // they are dropped.
    EXPECT_EQ(TagNamesPickerWindowController::availableItemsTableViewRowPBType(),
              TagNamesPickerWindowController::availableItemsTableViewRowPBType());
    // The offsets skip the prefixes and leave the UUIDs: "private.availableItemsTableViewRow" has
    // 34 characters and "private.chosenItemsTableViewRow" has 31. Renaming a type means changing
    // its offset too.
    EXPECT_NE(TagNamesPickerWindowController::availableItemsTableViewRowPBType().mid(34),
              TagNamesPickerWindowController::chosenItemsTableViewRowPBType().mid(31))
        << "each type has its own UUID";
}

TEST(TagStreamsPicker, StreamsAreSearchedAddedByDoubleClickAndApplied) {
    SheetHost host;
    auto sheet = std::make_shared<TagStreamsPickerWindowController>();
    // A stream chosen beforehand shows that the one added later goes after it: XMP, then EXIF.
    sheet->setSelectedTagStreams({TagStream::streamXMP()});
    const auto answer = host.present(sheet, 0, [&](QWidget& window) {
        QTableView& available = *sheet->availableStreamsTableView();
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        // Before a text is typed the search finds every stream, so the table has one row for each.
        EXPECT_EQ(available.model()->rowCount(), static_cast<int>(TagStream::allCases().size()));
        sheet->searchField()->setText("exif");
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_EQ(rowTexts(available), Strings{"- EXIF"});
        // A double click here adds the row and leaves the sheet open; it is applySheet below that
        // ends it with 1.
        doubleClickRow(available, 0);
        EXPECT_EQ(rowTexts(*sheet->chosenStreamsTableView()), (Strings{"- XMP", "- EXIF"}));
        ValidatedItem add{"addSelectedStreams:", 0, std::nullopt};
        ValidatedItem changeSet{"changeTagSet:", 0, std::nullopt};
        EXPECT_TRUE(sheet->validateUserInterfaceItem(add));
        EXPECT_FALSE(sheet->validateUserInterfaceItem(changeSet)) << "the streams sheet has no tag set";
        EXPECT_TRUE(TagStreamsPickerWindowController::availableStreamsTableViewRowPBType().startsWith(
            "private.availableStreamsTableViewRow"));
        testsupport::Screenshot::write(window, "tag-streams-picker-sheet");
        sheet->applySheet();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(sheet->selectedTagStreams(), (std::vector{TagStream::streamXMP(), TagStream::streamEXIF()}));
}

} // namespace

} // namespace pickertest
