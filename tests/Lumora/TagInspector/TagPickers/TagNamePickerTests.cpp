/*
 * Presents the tag name picker as a modal sheet and checks which tags it lists, which tag it holds
 * as its pick, and how its searches behave when the filter changes or the sheet goes away. Rows
 * arrive from a search engine that finishes later, so a test changes something, waits for the
 * search and then reads the table. The number passed to present is the answer when the body leaves
 * the sheet open; an Apply or Cancel inside the body decides it instead. The stored tag set choice
 * and the application tag set are shared state, so tests that depend on them set them first.
 */
#include "PickerSheets.hpp"

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/PickerNameTableCellView.hpp"
#include "Lumora/TagInspector/TagNamePickerWindowController.hpp"
#include "Platform/UserDefaults.hpp"
#include "Support/Gate.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace pickertest {

namespace {
using Domain = TagSetManager::Domain;
using Strings = std::vector<std::string>;

// Rows that carry no tag item are skipped, so a position in the result equals a table row only
// while every row has an item.
Strings shownNames(const QTableView& table) {
    Strings texts;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        if (const auto item = PickerNameTableCellView::tagItem(table.model()->index(row, 0)))
            texts.push_back(item->name.rawValue());
    return texts;
}

// A set has no order of its own, so the names are sorted as plain strings to compare with the
// sorted list: "EXIF:Make" comes before "EXIF:Model" because 'a' sorts before 'o'.
Strings sortedNames(const std::unordered_set<TagItem>& items) {
    auto texts = names(std::vector<TagItem>(items.begin(), items.end()));
    std::sort(texts.begin(), texts.end());
    return texts;
}

// An item that is not listed gives the number of shown names, one past the last row: with 2 rows
// the result is 2. Callers that need a real row have to compare it with the row count.
int tableRowOf(const QTableView& table, const TagItem& item) {
    const auto shown = shownNames(table);
    return static_cast<int>(std::find(shown.begin(), shown.end(), item.name.rawValue()) - shown.begin());
}

class TagNamePicker : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the sheet's reference goes first, then the host,
    // and the tag set last.
    ApplicationTagSet tagSet;
    SheetHost host;
    std::shared_ptr<TagNamePickerWindowController> sheet = std::make_shared<TagNamePickerWindowController>();
};

TEST_F(TagNamePicker, ThePopUpOffersAllTagsInCatalogueOrderOrTheChosenOrPopularOnesByName) {
    // The user's set differs from the built-in one.
    TagSetManager::shared().edit(Domain::application, [](const TagSet&) {
        // Model is put before Make on purpose: the list can then show Make first only by sorting,
        // not by following the set.
        return TagSet({TagSet::FlatEntry::name(TagItems::itemEXIFModel().name),
                       TagSet::FlatEntry::name(TagItems::itemEXIFMake().name)});
    });
    const auto answer = host.present(sheet, 0, [&](QWidget& window) {
        QTableView& table = *sheet->tableView();
        QComboBox& popUp = *sheet->reducedTagSetPopUpButton();
        // A failed ASSERT returns from this lambda only; the expectations after present still run.
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        ASSERT_EQ(popUp.count(), 3);
        EXPECT_EQ(popUp.itemText(0), "All tags");
        EXPECT_EQ(popUp.itemText(1), "Chosen tags");
        EXPECT_EQ(popUp.itemText(2), "Popular tags");
        EXPECT_EQ(popUp.currentIndex(), 1) << "the chosen tags when nothing is stored";
        EXPECT_EQ(shownNames(table), (Strings{"EXIF:Make", "EXIF:Model"})) << "sorted by name";

        // The stored choice is read before the wait for the search, so it has to be written by the
        // choice itself.
        choose(popUp, 2);
        EXPECT_EQ(UserDefaultsKeys::reducedTagSetUserChoice().read(), ReducedTagSetUserChoice::popular);
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        const auto popular = sortedNames(TagSet::forImages().tagItems());
        EXPECT_EQ(shownNames(table), popular) << "the built-in set, sorted by name";

        choose(popUp, 0);
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_EQ(shownNames(table), names(TagItem::allCases())) << "the whole catalogue in its order";
        sheet->setSelectedTagItem(TagItems::itemEXIFMake());
        EXPECT_EQ(selectedRowList(table), std::vector{tableRowOf(table, TagItems::itemEXIFMake())});
        // Only the screenshot needs the row in the middle; nothing here checks the scroll
        // position.
        centreRow(table, tableRowOf(table, TagItems::itemEXIFMake()));
        testsupport::Screenshot::write(window, "tag-name-picker-sheet");
    });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(UserDefaultsKeys::reducedTagSetUserChoice().read(), ReducedTagSetUserChoice::all)
        << "the choice stays stored after Cancel";
}

TEST_F(TagNamePicker, AStoredChoiceThatNamesNoCaseReadsAsTheChosenTags) {
    // The text matches none of the stored choices. The picker has to fall back to index 1, the
    // same as with nothing stored.
    platform::UserDefaults::standard()->setString("ReducedTagSetUserChoice", "favourites");
    host.present(sheet, 0, [&](QWidget&) {
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_EQ(sheet->reducedTagSetPopUpButton()->currentIndex(), 1);
        // This test does not edit the application set and expects it to equal the built-in image
        // set, so an edit made by another test must not last until here.
        EXPECT_EQ(shownNames(*sheet->tableView()), sortedNames(TagSet::forImages().tagItems()));
    });
}

TEST_F(TagNamePicker, APreselectedTagIsCentredAndThePickSurvivesSearchesAndSetChanges) {
    // The pick is set before the sheet has rows, so the row can be selected and centred only once
    // the first search has delivered them.
    sheet->setSelectedTagItem(TagItems::itemEXIFMake());
    sheet->setInstructions("Choose the tag to synchronise");
    const auto answer = host.present(sheet, 1, [&](QWidget&) {
        QTableView& table = *sheet->tableView();
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        const int row = tableRowOf(table, TagItems::itemEXIFMake());
        ASSERT_LT(row, table.model()->rowCount());
        EXPECT_EQ(selectedRowList(table), std::vector{row});
        EXPECT_TRUE(isRowCentred(table, row));

        // The words match in order, ignoring case and with gaps allowed: "exif", "date" and
        // "original" are found in EXIF:DateTimeOriginal although "Time" stands between the last
        // two.
        sheet->searchField()->setText("exif date original");
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_EQ(shownNames(table), Strings{"EXIF:DateTimeOriginal"}) << "the words in order";
        EXPECT_TRUE(selectedRowList(table).empty()) << "the pick is not listed";
        // The pick is kept apart from the table's selection. A search that hides the picked row
        // empties the selection, but Apply still acts on the pick.
        EXPECT_EQ(sheet->selectedTagItem(), TagItems::itemEXIFMake());
        EXPECT_TRUE(sheet->applyButton()->isEnabled());

        sheet->searchField()->setText("nothing matches this text");
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_EQ(table.model()->rowCount(), 0);
        EXPECT_EQ(sheet->selectedTagItem(), TagItems::itemEXIFMake());

        // Setting no item clears the pick, unlike a search that merely hides it.
        sheet->setSelectedTagItem(std::nullopt);
        EXPECT_FALSE(sheet->applyButton()->isEnabled());
        sheet->applySheet();
        EXPECT_TRUE(ModalSession::isRunning(sheet->windowIfLoaded())) << "nothing picked: Apply does nothing";
        sheet->searchField()->setText("file name");
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        // The row is looked up by name, since the search may list other tags before this one.
        clickRow(table, tableRowOf(table, TagItems::itemFileFileName()));
        EXPECT_EQ(sheet->selectedTagItem(), TagItems::itemFileFileName());
        ValidatedItem apply{"applySheet:", 0, std::nullopt};
        ValidatedItem changeSet{"changeTagSet:", 0, std::nullopt};
        EXPECT_TRUE(sheet->validateUserInterfaceItem(apply));
        EXPECT_TRUE(sheet->validateUserInterfaceItem(changeSet));
        // Goes through the responder by action name, the way a menu command would, instead of
        // calling applySheet directly.
        sheet->responder()->perform("applySheet:", nullptr);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(sheet->selectedTagItem(), TagItems::itemFileFileName());
}

TEST_F(TagNamePicker, TheExtraConditionOfASearchIsTheOneThatStoodWhenItWasAskedFor) {
    // With all tags offered, both Make and Model are candidates, so the condition alone decides
    // which of them is listed.
    UserDefaultsKeys::reducedTagSetUserChoice().write(ReducedTagSetUserChoice::all);
    const auto firstGate = std::make_shared<Gate>();
    const auto secondGate = std::make_shared<Gate>();
    host.present(sheet, 0, [&](QWidget&) {
        QTableView& table = *sheet->tableView();
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        // The condition holds its gate by shared pointer, so a search that still runs with an old
        // condition keeps that gate alive.
        sheet->setAdditionalFiltering([firstGate](const TagItem& item) {
            firstGate->pass();
            return item.name == TagItems::itemEXIFMake().name;
        });
        // One waiter at the gate proves that the first search has begun with the first condition.
        // Replacing the condition earlier would not test a running search.
        ASSERT_TRUE(firstGate->waitForWaiting(1)) << "setting the condition searches again";
        sheet->setAdditionalFiltering([secondGate](const TagItem& item) {
            secondGate->pass();
            return item.name == TagItems::itemEXIFModel().name;
        });
        firstGate->open();
        // Waits for the rows rather than for the engine to be idle: the engine keeps searching as
        // long as the second gate is closed.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return shownNames(table) == Strings{"EXIF:Make"}; }))
            << "the first search kept its own condition";
        EXPECT_TRUE(sheet->searchEngine()->isSearching()) << "the second search waits at its gate";
        secondGate->open();
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_EQ(shownNames(table), Strings{"EXIF:Model"});

        // A null condition removes the filter, and the whole catalogue comes back.
        sheet->setAdditionalFiltering(nullptr);
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_EQ(table.model()->rowCount(), static_cast<int>(TagItem::allCases().size()));
    });
}

TEST_F(TagNamePicker, ASheetCancelledMidSearchTakesItsSearchAlongWhenItGoes) {
    UserDefaultsKeys::reducedTagSetUserChoice().write(ReducedTagSetUserChoice::all);
    const auto gate = std::make_shared<Gate>();
    // A weak pointer lets the test see the engine go without keeping it alive.
    std::weak_ptr<TagItemSearchEngine> engine;
    const auto answer = host.present(sheet, 0, [&](QWidget&) {
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        sheet->setAdditionalFiltering([gate](const TagItem&) {
            gate->pass();
            return true;
        });
        ASSERT_TRUE(gate->waitForWaiting(1));
        engine = sheet->searchEngine();
    });
    EXPECT_EQ(answer, 0);
    // The search waits at the gate until the engine is let go.
    std::thread opener([gate, engine] {
        // expired() turns true when the last owner lets go, before the destructor has finished, so
        // a destructor waiting for the search can still be released from this thread. The limit of
        // 10000 turns, at least ten seconds, opens the gate even if the engine stays, so the test
        // ends.
        for (int turn = 0; turn < 10000 && !engine.expired(); ++turn)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        gate->open();
    });
    sheet.reset();
    testsupport::pumpEvents();
    EXPECT_TRUE(engine.expired()) << "the engine goes with its sheet, after its running search";
    // A thread must be joined before its object is destroyed, or the program terminates. After the
    // join the gate is surely open.
    opener.join();
    EXPECT_EQ(gate->waiting(), 0);
}

} // namespace

} // namespace pickertest
