/*
 * Drives the tag list options sheet through its methods, its widgets and scripted file panels,
 * then compares the displayed rows, the application's set in the shared TagSetManager and the copy
 * in the user defaults. Edits made in the sheet go to the manager, and the displayed table follows
 * the manager, so an edit made elsewhere shows up as well. The fixture installs a known set before
 * it makes the sheet, and the work happens while the sheet is presented and its first search has
 * finished. File panels and alerts are answered from a script that has to be queued before the
 * action that opens them.
 */
#include "PickerSheets.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetFile.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/PrivateDragType.hpp"
#include "Lumora/TagInspector/TagListOptionsWindowController.hpp"
#include "Support/TempDir.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// Entries print as their JSON in failures.
void PrintTo(const TagSet::FlatEntry& entry, std::ostream* stream) {
    *stream << entry.toJSON().dump();
}

namespace pickertest {

namespace {
using testsupport::ModalScript;
using Domain = TagSetManager::Domain;
using FlatEntry = TagSet::FlatEntry;
using OptionsTable = TagListOptionsWindowController::Table;
using Strings = std::vector<std::string>;

// Returns a copy, so a list taken before an edit still holds the old order for comparison.
std::vector<FlatEntry> entries() {
    return TagSetManager::shared().tagSet(Domain::application).entries;
}

/// The set stored in the defaults, none when nothing is.
std::optional<TagSet> storedSet() {
    // Reads the defaults directly and not through the manager, so a match shows that the edit was
    // written out and not just held in memory.
    const auto data =
        KitSettings::shared().userDefaults()->dataForKey(TagSetManager::userDefaultsKey(Domain::application));
    return data ? std::optional(TagSet::fromJSONData(*data)) : std::nullopt;
}

/// A set of eight entries: sections at 0, 3 and 7.
TagSet eightEntries() {
    // Tests rely on these positions: A 0, Make 1, Model 2, B 3, FileName 4, Rating 5, Orientation
    // 6, C 7.
    return TagSet({section("A"), name(TagItems::itemEXIFMake()), name(TagItems::itemEXIFModel()), section("B"),
                   name(TagItems::itemFileFileName()), name(TagItems::itemXMPRating()),
                   name(TagItems::itemEXIFOrientation()), section("C")});
}

/// Counts the manager's did-edit notifications.
struct EditCounter {
    int count = 0;
    // Declared after the count, so it is destroyed first and its handler cannot outlive the number
    // it changes.
    NoteSubscriber subscriber;
    EditCounter() {
        // The handler captures this object's address, so a counter must stay where it was made.
        // Delivery on the posting thread lets a test read the count right after the edit.
        subscriber.subscribe(TagSetManager::didEditSetsNotification(), &TagSetManager::shared(),
                             NoteDelivery::postingThread, [this](const platform::Notification&) { ++count; });
    }
};

// Members are built in the order declared: the tag set is in place before the sheet is made, and
// the sheet is destroyed before the set goes away.
class TagListOptions : public ::testing::Test {
protected:
    explicit TagListOptions(const TagSet& set = eightEntries())
        : tagSet(set) {}

    /// Shows the sheet, waits for the catalogue, runs `during`, then closes it.
    void withSheet(const std::function<void(QWidget& window)>& during) {
        // A failed ASSERT inside this lambda leaves only the lambda, so the test's body is skipped
        // but the code after the presentation still runs.
        const auto answer = host.present(sheet, 1, [&](QWidget& window) {
            ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
            during(window);
        });
        EXPECT_EQ(answer, 1);
    }

    /// Selects the found tags of these names in the available table, after searching for the text.
    void selectFound(const char* text, const Strings& wanted) {
        // Changing the text starts a search, so the results must not be read until the wait below
        // has ended; before that they could belong to the previous text.
        sheet->tagsSearchField()->setText(text);
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        platform::IndexSet rows;
        const auto& found = sheet->searchEngine()->foundTagItems();
        // Matches by raw name and not by position, so tests do not depend on how the catalogue is
        // ordered.
        for (std::size_t row = 0; row < found.size(); ++row)
            if (std::find(wanted.begin(), wanted.end(), found[row].name.rawValue()) != wanted.end())
                rows.insert(row);
        // A wanted tag that the search did not find leaves fewer rows than names, which fails here
        // and not later as a puzzling insertion.
        ASSERT_EQ(rows.size(), wanted.size());
        selectOnlyRows(*sheet->availableTagsTableView(), rows);
    }

    std::vector<int> displayedSelection() { return selectedRowList(*sheet->displayedEntriesTableView()); }
    void selectDisplayed(const platform::IndexSet& rows) { selectOnlyRows(*sheet->displayedEntriesTableView(), rows); }

    ApplicationTagSet tagSet;
    SheetHost host;
    std::shared_ptr<TagListOptionsWindowController> sheet = std::make_shared<TagListOptionsWindowController>();
};

// Holds a section whose stored text differs from its shown name, a known tag, and a tag name with
// no catalogue item behind it.
class TagListOptionsOfOddEntries : public TagListOptions {
protected:
    TagListOptionsOfOddEntries()
        : TagListOptions(TagSet({section("GPS And Location"), name(TagItems::itemEXIFMake()),
                                 FlatEntry::name(TagName("EXIF", "NoSuchTag"))})) {}
};

TEST_F(TagListOptionsOfOddEntries, SectionsShowTheirLocalisedNameInBoldAndUnknownNamesShowTheirText) {
    withSheet([&](QWidget& window) {
        QTableView& displayed = *sheet->displayedEntriesTableView();
        // Tags are indented with "- " and sections are not. The stored "GPS And Location" shows as
        // "GPS and Location", while the unknown tag falls back to its raw name.
        EXPECT_EQ(rowTexts(displayed), (Strings{"GPS and Location", "- EXIF Make", "- UNKNOWN(EXIF:NoSuchTag)"}));
        const auto* model = displayed.model();
        EXPECT_TRUE(model->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
        EXPECT_FALSE(model->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
        EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable) << "a section is renamed in place";
        EXPECT_FALSE(model->flags(model->index(1, 0)) & Qt::ItemIsEditable);

        const QTableView& available = *sheet->availableTagsTableView();
        ASSERT_EQ(available.model()->rowCount(), static_cast<int>(TagItem::allCases().size()))
            << "an empty search lists the whole catalogue";
        EXPECT_EQ(rowTexts(available).front(), "- " + TagItem::allCases().front().displayName());
        // No row is selected in either table and the section field is untouched, so none of the
        // three buttons has anything to act on.
        EXPECT_FALSE(sheet->insertTagsButton()->isEnabled());
        EXPECT_FALSE(sheet->deleteEntriesButton()->isEnabled());
        EXPECT_FALSE(sheet->insertSectionButton()->isEnabled());
        testsupport::Screenshot::write(window, "tag-list-options-sheet");
    });
}

TEST_F(TagListOptions, TagsAreInsertedAtTheFirstSelectedEntryOrAtTheTopAndStored) {
    withSheet([&](QWidget&) {
        // XMP:Rating is already entry 5 of the set, so this also shows that inserting does not
        // drop duplicates: eight entries become nine.
        selectFound("xmp rating", {"XMP:Rating"});
        EXPECT_TRUE(sheet->insertTagsButton()->isEnabled());
        sheet->insertSelectedTags();
        ASSERT_EQ(entries().size(), 9u);
        EXPECT_EQ(entries()[0], name(TagItems::itemXMPRating())) << "no selected entry: at the top";

        selectFound("exif make", {"EXIF:Make", "EXIF:LensMake"});
        // Rows 4 and 6 are selected, and both new tags go in together at 4, the lower one; nothing
        // lands at 6.
        selectDisplayed({4, 6});
        sheet->insertSelectedTags();
        const auto now = entries();
        ASSERT_EQ(now.size(), 11u);
        EXPECT_EQ(now[4], name(TagItems::itemEXIFLensMake())) << "at the first selected row, in row order";
        EXPECT_EQ(now[5], name(TagItems::itemEXIFMake()));
        // The row numbers stay, not the entries: row 4 now holds the new Lens Make, and row 6
        // holds section B, which was at 4 before the insertion.
        EXPECT_EQ(displayedSelection(), (std::vector{4, 6})) << "the selection stays";
        EXPECT_EQ(storedSet(), TagSet(now)) << "each edit is stored";
        EXPECT_EQ(rowTexts(*sheet->displayedEntriesTableView())[4], "- EXIF Lens Make");
    });
}

TEST_F(TagListOptions, ASearchKeepsSelectedTheFoundTagsStillShownNeverTheirRowNumbers) {
    withSheet([&](QWidget&) {
        selectFound("exif make", {"EXIF:Make", "EXIF:LensMake"});
        // Neither selected tag matches "flash". Had the selection been kept by row number,
        // unrelated tags would now be selected and could be inserted.
        sheet->tagsSearchField()->setText("flash");
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        EXPECT_TRUE(selectedRowList(*sheet->availableTagsTableView()).empty());
        EXPECT_FALSE(sheet->insertTagsButton()->isEnabled()) << "no found tag was selected";

        selectFound("exif make", {"EXIF:Make", "EXIF:LensMake"});
        // This narrower search still finds LensMake but drops Make, so one of the two selected
        // tags survives and the set grows from 8 to 9 entries, not 10.
        sheet->tagsSearchField()->setText("lens make");
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        sheet->insertSelectedTags();
        ASSERT_EQ(entries().size(), 9u);
        EXPECT_EQ(entries()[0], name(TagItems::itemEXIFLensMake())) << "the selected tag still shown, alone";
    });
}

TEST_F(TagListOptions, ABlankSectionNameKeepsInsertingDisabled) {
    withSheet([&](QWidget&) {
        EditCounter edits;
        // Spaces alone count as blank, so the button and the validation must both refuse a field
        // that is not strictly empty.
        sheet->sectionTextField()->setText("   ");
        EXPECT_FALSE(sheet->insertSectionButton()->isEnabled());
        ValidatedItem insert{"insertNewSection:", 0, std::nullopt};
        EXPECT_FALSE(sheet->validateUserInterfaceItem(insert));
        // A direct call goes round the disabled button, so the method itself has to check for a
        // blank name.
        sheet->insertNewSection();
        EXPECT_EQ(edits.count, 0);

        // Spaces are ignored only when testing for a blank name; the section is stored with its
        // spaces, as the comparison with " Camera " below shows.
        sheet->sectionTextField()->setText(" Camera ");
        EXPECT_TRUE(sheet->insertSectionButton()->isEnabled());
        EXPECT_TRUE(sheet->validateUserInterfaceItem(insert));
        // As with tags, the selected row is where the new section goes, pushing section B from 3
        // to 4.
        selectDisplayed({3});
        QTest::mouseClick(sheet->insertSectionButton(), Qt::LeftButton);
        EXPECT_TRUE(sheet->sectionTextField()->text().isEmpty()) << "the field is cleared";
        EXPECT_EQ(entries()[3], section(" Camera "));
        EXPECT_EQ(edits.count, 1);
        // Clearing the field after the insertion makes it blank again, which has to switch the
        // button off without another keystroke.
        EXPECT_FALSE(sheet->insertSectionButton()->isEnabled());
    });
}

TEST_F(TagListOptions, MovingKeepsTheMovedEntrySelectedAndStopsAtBothEnds) {
    withSheet([&](QWidget&) {
        const auto original = entries();
        // Row 7 is the last of eight, so moving down has nowhere to go and must leave both order
        // and selection alone.
        selectDisplayed({7});
        sheet->moveDownSelectedEntry();
        EXPECT_EQ(entries(), original);
        EXPECT_EQ(displayedSelection(), std::vector{7}) << "the last row stays selected";
        // With several rows selected, only the first one counts. Row 0 cannot go up, and row 5
        // neither moves nor stays selected.
        selectDisplayed({0, 5});
        sheet->moveUpSelectedEntry();
        EXPECT_EQ(entries(), original);
        EXPECT_EQ(displayedSelection(), std::vector{0}) << "row 0 stays selected, alone";

        // Make trades places with Model, from 1 to 2, and the selection goes with it, so the move
        // up that follows undoes it exactly.
        selectDisplayed({1});
        sheet->moveDownSelectedEntry();
        EXPECT_EQ(entries()[2], name(TagItems::itemEXIFMake()));
        EXPECT_EQ(displayedSelection(), std::vector{2});
        sheet->moveUpSelectedEntry();
        EXPECT_EQ(entries(), original);
        EXPECT_EQ(displayedSelection(), std::vector{1});
    });
}

TEST_F(TagListOptions, DroppedRowsMoveOrInsertAndSelectAsTheyLand) {
    withSheet([&](QWidget&) {
        const auto original = entries();
        // Goes through the same archive a real drag would carry: the rows are written out as mime
        // data, then dropped above the given row.
        const auto moveRows = [&](const platform::IndexSet& rows, std::size_t to) {
            return sheet->acceptDrop(OptionsTable::displayed, *sheet->writeRows(OptionsTable::displayed, rows), to,
                                     TableDropOperation::above);
        };
        // The target counts rows as they stood before the move. Taking rows 2 and 3 out shifts
        // position 6 to 4, so the pair lands at 4 and 5, and the row selected is the last of the
        // pair.
        ASSERT_TRUE(moveRows({2, 3}, 6));
        EXPECT_EQ(entries(), (std::vector{original[0], original[1], original[4], original[5], original[2], original[3],
                                          original[6], original[7]}));
        EXPECT_EQ(displayedSelection(), std::vector{5}) << "rows 2 and 3 dropped above 6 select 5";
        EXPECT_EQ(storedSet(), TagSet(entries()));

        // The list is now 0, 1, 4, 5, 2, 3, 6, 7 by original index, so this moves originals 4 and
        // 5. An upward move needs no shift: they land at 1 and 2, and the first of them is
        // selected.
        ASSERT_TRUE(moveRows({2, 3}, 1));
        EXPECT_EQ(entries(), (std::vector{original[0], original[4], original[5], original[1], original[2], original[3],
                                          original[6], original[7]}));
        EXPECT_EQ(displayedSelection(), std::vector{1}) << "dropped above 1 select 1";

        selectFound("exif lens make", {"EXIF:LensMake"});
        const auto found = sheet->writeRows(OptionsTable::available, selectedRows(*sheet->availableTagsTableView()));
        EXPECT_FALSE(sheet->acceptDrop(OptionsTable::available, *found, 0, TableDropOperation::above))
            << "the available tags take no drop";
        // Checked when hovering and again when dropping, since a drop must be refused even if
        // nobody asked for validation first.
        EXPECT_FALSE(sheet->validateDrop(OptionsTable::displayed, *found, 3, TableDropOperation::on));
        EXPECT_FALSE(sheet->acceptDrop(OptionsTable::displayed, *found, 3, TableDropOperation::on)) << "onto a row";
        // The same data is accepted once it is dropped between rows, so the refusals above came
        // from the table or the drop position and not from the data.
        ASSERT_TRUE(sheet->acceptDrop(OptionsTable::displayed, *found, 3, TableDropOperation::above));
        EXPECT_EQ(entries()[3], name(TagItems::itemEXIFLensMake()));
        EXPECT_EQ(displayedSelection(), std::vector{3});
    });
}

TEST_F(TagListOptions, DropsThatDoNotFitTheCurrentListsAreRefusedAndChangeNothing) {
    withSheet([&](QWidget&) {
        EditCounter edits;
        const auto displayedType = TagListOptionsWindowController::displayedEntryTableViewRowPBType();
        const auto refused = [&](const QMimeData& data, std::size_t row) {
            return !sheet->acceptDrop(OptionsTable::displayed, data, row, TableDropOperation::above);
        };
        // Valid rows are 0 to 7. Row 2 exists but 8 does not, and one bad index refuses the whole
        // drop; row 2 is not moved on its own.
        EXPECT_TRUE(refused(*RowDragArchive::archive({2, 8}, displayedType), 0)) << "a stale index set";
        // Row 1 is a valid source, so only the position is at fault: with eight entries, even the
        // end of the list is 8.
        EXPECT_TRUE(refused(*RowDragArchive::archive({1}, displayedType), 9)) << "a position past the list";
        EXPECT_TRUE(refused(
            *RowDragArchive::archive({19311}, TagListOptionsWindowController::availableTagTableViewRowPBType()), 0))
            << "a found row past the results";
        // Row 1 and position 0 would both be fine, so the refusal can come only from the drag
        // type, which is built from a name here and not taken from the sheet.
        EXPECT_TRUE(refused(*RowDragArchive::archive({1}, makePrivateDragType("displayedEntryTableViewRow")), 0))
            << "another running program's rows";
        QMimeData damaged;
        // The type is right but the content holds a negative index, so it must be turned down when
        // it is read, not used as a row.
        damaged.setData(displayedType, "[1, -2]");
        EXPECT_TRUE(refused(damaged, 0));
        EXPECT_TRUE(refused(QMimeData(), 0)) << "no data";
        // Checked once after all the drops, so a refusal that still changed, stored or announced
        // something would show here.
        EXPECT_EQ(entries(), eightEntries().entries);
        EXPECT_EQ(edits.count, 0) << "nothing was edited";
    });
}

TEST_F(TagListOptions, SectionsAreRenamedInPlaceAndTheDeleteKeyDeletesFromTheEntriesOnly) {
    withSheet([&](QWidget& window) {
        QTableView& displayed = *sheet->displayedEntriesTableView();
        auto* model = displayed.model();
        // An edit in the table's model has to reach the manager too, and the return value tells
        // the view whether the edit was taken.
        EXPECT_TRUE(model->setData(model->index(3, 0), QString("Renamed"), Qt::EditRole));
        EXPECT_EQ(entries()[3], section("Renamed"));
        EXPECT_FALSE(model->setData(model->index(1, 0), QString("Nope"), Qt::EditRole)) << "a tag is not renamed";
        EXPECT_EQ(entries()[1], name(TagItems::itemEXIFMake()));
        EXPECT_EQ(storedSet(), TagSet(entries()));

        // Widgets get keyboard focus only in the active window, and the steps below depend on
        // which widget has it.
        QApplication::setActiveWindow(&window);
        // The rows stay selected while the focus is in the search field, so a delete that looked
        // only at the selection would remove them.
        selectDisplayed({1, 2});
        sheet->tagsSearchField()->setFocus();
        QTest::keyClick(sheet->tagsSearchField(), Qt::Key_Backspace);
        EXPECT_EQ(entries().size(), 8u) << "the key edits the search field";
        // Calls the method without a key press, which shows that it checks the focus itself and
        // does not rely on where the key was sent.
        sheet->deleteBackward();
        EXPECT_EQ(entries().size(), 8u) << "the entries do not have the focus";
        displayed.setFocus();
        // With the focus in the table, the same key removes rows 1 and 2 together, taking eight
        // entries to six.
        QTest::keyClick(&displayed, Qt::Key_Backspace);
        EXPECT_EQ(entries(),
                  (std::vector{section("A"), section("Renamed"), name(TagItems::itemFileFileName()),
                               name(TagItems::itemXMPRating()), name(TagItems::itemEXIFOrientation()), section("C")}));
        // Six entries remain, so row 5 is section C, the last one.
        selectDisplayed({5});
        QTest::mouseClick(sheet->deleteEntriesButton(), Qt::LeftButton);
        EXPECT_EQ(entries().size(), 5u);
    });
}

TEST_F(TagListOptions, TheTablesFollowTheManagersEditsAndRestoreGoesBackToTheBuiltInSet) {
    withSheet([&](QWidget&) {
        // This edit goes past the sheet, so the new row can appear only if the sheet listens to
        // the manager.
        TagSetManager::shared().append(Domain::application, {section("Appended elsewhere")});
        EXPECT_EQ(rowTexts(*sheet->displayedEntriesTableView()).back(), "Appended elsewhere");
        // Sent by action name through the responder, the way a menu command arrives, and not by
        // calling a method.
        sheet->responder()->perform("restoreTagSet:", nullptr);
        EXPECT_EQ(entries(), TagSet::forImages().entries);
        EXPECT_EQ(sheet->displayedEntriesTableView()->model()->rowCount(),
                  static_cast<int>(TagSet::forImages().entries.size()));
        EXPECT_EQ(storedSet(), TagSet::forImages());

        const auto& touchBar = sheet->dynamicTouchBar().displayedItems();
        ASSERT_EQ(touchBar.size(), 3u) << "space, Close, space";
        EXPECT_EQ(touchBar[1]->button()->title, "Close");
        EXPECT_EQ(touchBar[1]->button()->width, 160);
        EXPECT_TRUE(touchBar[1]->isEnabled());
        // These validate without this test having selected a row or typed a section name. The move
        // actions can stay enabled because a move past either end changes nothing.
        for (const char* always : {"moveUpSelectedEntry:", "moveDownSelectedEntry:", "restoreTagSet:",
                                   "importTagSetFile:", "exportTagSetFile:", "changeSectionValue:", "closeSheet:"}) {
            ValidatedItem item{always, 0, std::nullopt};
            EXPECT_TRUE(sheet->validateUserInterfaceItem(item)) << always;
        }
        // An action outside the sheet's own set is refused, not allowed by default.
        ValidatedItem other{"copy:", 0, std::nullopt};
        EXPECT_FALSE(sheet->validateUserInterfaceItem(other));
    });
}

TEST_F(TagListOptions, EscapeClosesTheSheetAsCloseDoes) {
    // Passes 0 where withSheet passes 1, yet the answer must still be 1, so it is the Escape key
    // that gives the same result as Close.
    const auto answer = host.present(sheet, 0, [&](QWidget& window) {
        ASSERT_TRUE(waitForSearch(*sheet->searchEngine()));
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(answer, 1) << "the sheet has no cancel";
}

TEST_F(TagListOptions, AnotherDomainsSetIsShownAndEditedAlone) {
    withSheet([&](QWidget&) {
        // The edit function receives the current set and returns its replacement; this one ignores
        // what was there.
        TagSetManager::shared().edit(Domain::vellum, [](const TagSet&) { return TagSet({section("Vellum")}); });
        sheet->setTagSetDomain(Domain::vellum);
        EXPECT_EQ(rowTexts(*sheet->displayedEntriesTableView()), Strings{"Vellum"});
        // Nothing is selected in the displayed table, so the new section goes to the top, ahead of
        // "Vellum".
        sheet->sectionTextField()->setText("Second");
        sheet->insertNewSection();
        EXPECT_EQ(TagSetManager::shared().tagSet(Domain::vellum), TagSet({section("Second"), section("Vellum")}));
        EXPECT_EQ(entries(), eightEntries().entries) << "the application's set is left alone";
        // The manager is shared by the whole process and the fixture sets up only the
        // application's set, so the other domain is emptied by hand.
        TagSetManager::shared().edit(Domain::vellum, [](const TagSet&) { return TagSet(); });
    });
}

TEST_F(TagListOptions, AReadableFileReplacesTheSetAndAnUnreadableOneShowsTheAlertAndEditsNothing) {
    testsupport::TempDir folder;
    const TagSet imported({section("Imported"), name(TagItems::itemEXIFMake())});
    TagSetFile document;
    document.description = "From another computer";
    document.tagSet = imported;
    const auto good = folder / "good.lutagset";
    document.exportTo(good);
    // The JSON itself is well formed; it is the entry's type that has no meaning in a tag set, so
    // the failure comes from reading the entries.
    const auto bad = folder.write("bad.lutagsset", "{\"entries\": [{\"type\": \"sculpture\", \"value\": 1}]}");

    withSheet([&](QWidget&) {
        EditCounter edits;
        // The answers are queued in the order they will be needed: first the file panel, then the
        // alert that the failed import raises.
        ModalScript::current().openPanel({bad}).alert(1000, "The tag-set document could not be imported");
        sheet->importTagSetFile();
        ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
        // An empty script means the alert was answered, not that the work has ended; running the
        // remaining events gives a late edit the chance to show.
        testsupport::pumpEvents();
        EXPECT_EQ(entries(), eightEntries().entries);
        EXPECT_EQ(edits.count, 0) << "a failed import posts nothing";

        ModalScript::current().openPanel({good});
        sheet->importTagSetFile();
        ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
        // The panel is answered before the import is done, so the test waits for the new entries
        // themselves.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return entries() == imported.entries; }));
        EXPECT_EQ(rowTexts(*sheet->displayedEntriesTableView()), (Strings{"Imported", "- EXIF Make"}));
        EXPECT_EQ(storedSet(), imported);
        // The whole file arrives as one edit, not one for each entry, and the earlier failure
        // added none.
        EXPECT_EQ(edits.count, 1);

        ModalScript::current().cancelPanel();
        sheet->importTagSetFile();
        ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
        testsupport::pumpEvents();
        EXPECT_EQ(edits.count, 1) << "a cancelled panel changes nothing";
    });
}

TEST_F(TagListOptions, ExportWritesTheSetsDocumentAndAFailedExportShowsTheAlert) {
    testsupport::TempDir folder;
    const auto exported = folder / "mine.lutagset";
    const auto expected = folder / "expected.lutagset";
    // A regular file cannot hold other files, so a path beneath it cannot be written whatever the
    // user's permissions are.
    const auto blocker = folder.write("file", "a regular file");
    withSheet([&](QWidget&) {
        ModalScript::current().savePanel(exported);
        sheet->exportTagSetFile();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return std::filesystem::exists(exported); }));
        TagSetManager::shared().tagSet(Domain::application).exportTo(expected);
        // Compares the bytes with those of a direct export, so the sheet must add nothing of its
        // own; the next check reads the file back as a set.
        EXPECT_EQ(testsupport::readFile(exported), testsupport::readFile(expected));
        EXPECT_EQ(TagSetFile::from(exported).tagSet, eightEntries());

        ModalScript::current()
            .savePanel(blocker / "under a file.lutagset")
            .alert(1000, "The tag set could not be exported");
        sheet->exportTagSetFile();
        ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
        // The failed export must also leave the file that stood in its way untouched.
        EXPECT_EQ(testsupport::readFile(blocker), "a regular file");
    });
}

TEST_F(TagListOptions, ExportingTwiceToOneNameAsksBeforeReplacingAndCancelKeepsThePanelOpen) {
    testsupport::TempDir folder;
    const auto exported = folder / "mine.lutagset";
    withSheet([&](QWidget& window) {
        ModalScript::current().savePanel(exported);
        sheet->exportTagSetFile();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return std::filesystem::exists(exported); }));
        const auto first = testsupport::readFile(exported);
        // Changes the file after the first export. A second export of the same set would write the
        // same bytes, so without this a replacement could not be told from a refusal.
        folder.write("mine.lutagset", "kept");

        // Answer 1000 turns the replacement down here, while 1001 further on accepts it.
        ModalScript::current().savePanel(exported).alert(1000, "“mine.lutagset” already exists");
        sheet->exportTagSetFile();
        ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
        // Lets pending events run, so that a panel about to close or a file about to be written
        // would be noticed by the checks below.
        testsupport::pumpEvents();
        auto* panel = window.findChild<QFileDialog*>();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(ModalSession::isRunning(panel)) << "Cancel keeps the panel open";
        EXPECT_EQ(testsupport::readFile(exported), "kept");

        ModalScript::current().alert(1001, "already exists");
        // QFileDialog declares accept as protected but QDialog has it public, so the cast makes
        // the call possible; being virtual, it still runs the panel's own version.
        static_cast<QDialog*>(panel)->accept();
        // The content goes from "kept" back to the first export's bytes, which shows that the file
        // was replaced, and only then may the panel have ended.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return testsupport::readFile(exported) == first; }));
        EXPECT_FALSE(ModalSession::isRunning(panel));
    });
}

} // namespace

} // namespace pickertest
