/*
 * Drives the editor for tags with a fixed set of choices through its real widgets: text typed into
 * the search field and mouse clicks on the table. Each test loads a value set or a preset row,
 * acts on the list, then compares the visible rows, the selection, the edited value and the change
 * flag. These four can differ, above all when a search hides the chosen row, and most of the tests
 * are about keeping them apart.
 */
#include "EditorFixture.hpp"

#include "Lumora/Support/DoubleClick.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/ValueEditors/ChoiceListView.hpp"
#include "Lumora/ValueEditors/EnumEditionViewController.hpp"
#include "Lumora/ValueEditors/ValueEditionHost.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

class EnumEdition : public valueeditors::EditorTest {
protected:
    // Gives the rows left by the search, in list order, as "choice: label", the form in which the
    // search cases are easiest to read.
    std::vector<std::string> rows() const {
        std::vector<std::string> texts;
        for (const auto& choice : editor->filteredChoices())
            texts.push_back(choice.choice + ": " + choice.label);
        return texts;
    }
    void search(const char* text) { editor->choiceList()->searchField()->setText(text); }
    // The row counts within the visible rows, so the same number can mean another choice after a
    // search. The event goes to the viewport because visualRect is in its coordinates.
    void click(int row) {
        QTableView& table = *editor->choiceList()->table();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualRect(table.model()->index(row, 0)).center());
    }
    /// Three Orientation choices in a value set of a single value.
    static TagValueTableValueSet threeChoices(const std::string& value) {
        // Filled by hand, with no file behind it. Row n holds choice n + 1, so click(2) chooses
        // "3".
        TagValueTableValueSet set;
        set.tagItems = {TagItems::itemEXIFOrientation()};
        set.string = MultiValuedString::single(value);
        set.canBeEdited = true;
        set.filteredChoices = {{"1", "Horizontal"}, {"2", "Mirror"}, {"3", "Rotate"}};
        return set;
    }

    // Initialised after the base class, whose constructor makes the window that show() puts the
    // view in.
    std::shared_ptr<EnumEditionViewController> editor = show<EnumEditionViewController>();
};

TEST_F(EnumEdition, ListsTheChoicesSelectsTheValueAndGivesBackTheChosenRow) {
    // Registered before the first load, so its count may already include calls made by loading;
    // the test below compares against a saved count.
    const valueeditors::HandlerCount count(*editor);
    editor->setTagValueSet(valueSet({file("a.jpg", {"-EXIF:Orientation#=6"})}, {TagItems::itemEXIFOrientation()}));
    EXPECT_EQ(rows().size(), 8u);
    // The number sign in the tool's argument writes the raw number 6, which is the sixth choice
    // and so row 5.
    EXPECT_EQ(rows()[5], "6: Rotate 90 CW");
    EXPECT_EQ(editor->choiceList()->firstSelectedRow(), 5);
    EXPECT_EQ(editor->getEditedStringValue(), "6");
    EXPECT_FALSE(editor->hasValueChanges()) << "the load's selection is no change";
    screenshot("enum");

    editor->setTagValueSet(threeChoices("1"));
    EXPECT_EQ(rows(), (std::vector<std::string>{"1: Horizontal", "2: Mirror", "3: Rotate"}));
    EXPECT_EQ(editor->getEditedStringValue(), "1");
    click(2);
    EXPECT_EQ(editor->getEditedStringValue(), "3");
    EXPECT_TRUE(editor->hasValueChanges());
    const int calls = count.calls;
    // The stored value is 1 and the edited one goes from 3 to 2. It was changed before and stays
    // changed, so the handler must not be called again.
    click(1);
    EXPECT_EQ(count.calls, calls) << "one call per flip";
}

// A colour filter pattern of six numbers shows as itself, not as the label of its first number.
TEST_F(EnumEdition, AValueOfSeveralNumbersShowsAsItself) {
    const auto& pattern = TagItems::itemEXIFCFAPattern();
    EXPECT_EQ(EnumEditionViewController::label(pattern, "2 2 1 0 2 1"), "2 2 1 0 2 1");
    EXPECT_NE(EnumEditionViewController::label(pattern, "2"), "2");
}

TEST_F(EnumEdition, TheSearchWordsMustComeInOrder) {
    editor->setTagValueSet(threeChoices("2"));
    struct Case {
        const char* search;
        std::vector<std::string> rows;
    };
    // The words are matched against number and label together, ignoring case: "3 rot" finds "3:
    // Rotate" but "rot 3" does not. A search of blanks filters nothing.
    const std::vector<Case> cases{
        {"mir", {"2: Mirror"}},
        {"rot 3", {}},
        {"3 rot", {"3: Rotate"}},
        {"HORIZ", {"1: Horizontal"}},
        {"  ", {"1: Horizontal", "2: Mirror", "3: Rotate"}},
    };
    for (const auto& example : cases) {
        search(example.search);
        EXPECT_EQ(rows(), example.rows) << example.search;
    }
    // A search left from before filters the next load; a value filtered out loads unselected, and stays the value.
    search("mir");
    editor->setTagValueSet(threeChoices("3"));
    EXPECT_EQ(rows(), std::vector<std::string>{"2: Mirror"});
    EXPECT_EQ(editor->choiceList()->firstSelectedRow(), std::nullopt);
    EXPECT_EQ(editor->getEditedStringValue(), "3");
    EXPECT_FALSE(editor->hasValueChanges());
}

// A choice the search then hides is still the choice: Apply writes it, never an empty value that would delete the
// tag; a search alone chooses nothing.
TEST_F(EnumEdition, AChoiceHiddenByTheSearchIsStillTheValue) {
    // Run once with a stored value that is a choice and once with one that is not, since the
    // second starts with no row selected.
    for (const auto* stored : {"1", "9"}) {
        SCOPED_TRACE(stored);
        editor->setTagValueSet(threeChoices(stored));
        search("rot");
        search("");
        EXPECT_FALSE(editor->hasValueChanges()) << "a search is no choice";

        // The search has been cleared, so row 2 is choice 3 again.
        click(2);
        search("mir");
        EXPECT_EQ(rows(), std::vector<std::string>{"2: Mirror"});
        // No visible row is selected, yet the value stays 3; reading the value from the table's
        // selection would lose it here.
        EXPECT_EQ(editor->choiceList()->firstSelectedRow(), std::nullopt);
        EXPECT_EQ(editor->getEditedStringValue(), "3");
        EXPECT_TRUE(editor->hasValueChanges());
        search("");
        EXPECT_EQ(editor->choiceList()->firstSelectedRow(), 2) << "shown again, the choice is selected";
        EXPECT_EQ(editor->getEditedStringValue(), "3");
        search("");
    }
}

TEST_F(EnumEdition, AValueThatCannotBeEditedShowsItsChoiceAndRefusesOthers) {
    auto set = threeChoices("2");
    set.canBeEdited = false;
    editor->setTagValueSet(set);
    EXPECT_EQ(editor->choiceList()->firstSelectedRow(), 1);
    // Without focus the table takes no keys either, so the selection cannot be moved from the
    // keyboard.
    EXPECT_EQ(editor->choiceList()->table()->focusPolicy(), Qt::NoFocus);
    click(0);
    EXPECT_EQ(editor->choiceList()->firstSelectedRow(), 1) << "the click is refused";
    EXPECT_FALSE(editor->hasValueChanges());

    // A stored value that is no choice loads unselected.
    editor->setTagValueSet(threeChoices("9"));
    EXPECT_EQ(editor->choiceList()->firstSelectedRow(), std::nullopt);
    // Unlike a choice hidden by a search, which keeps its value, a stored value outside the
    // choices reads as empty until a row is chosen.
    EXPECT_EQ(editor->getEditedStringValue(), "");
    click(0);
    EXPECT_EQ(editor->getEditedStringValue(), "1");
}

TEST_F(EnumEdition, APresetRowOffersTheTagsChoicesAndADoubleClickConfirms) {
    // The preset entry carries just a tag name and a value, with no file. The eight choices
    // therefore have to come from the tag the name stands for.
    editor->setPresetRowValue(*PresetEditionTableRowValue::make(std::make_shared<PresetItem::Entry>(
        TagItems::itemEXIFOrientation().name, PresetEdition::useCustomValue(PresetEdition::UseCustomValueSettings(
                                                  "3", PresetEdition::UseCustomValueSettings::Insertion::replace)))));
    EXPECT_EQ(rows().size(), 8u);
    EXPECT_EQ(editor->getEditedStringValue(), "3");
    EXPECT_FALSE(editor->hasValueChanges());

    // Stands in for the surrounding dialog and counts how often the editor asks to go on.
    struct Host : ValueEditionHost {
        void continueEdition(QObject*) override { ++continued; }
        int continued = 0;
    };
    const auto host = std::make_shared<Host>();
    // Attached to the window, not to the editor's view, so the request has to find its host from
    // the view's surroundings.
    ValueEditionHost::attach(&window(), host);
    QTableView& table = *editor->choiceList()->table();
    const QPoint point = table.visualRect(table.model()->index(0, 0)).center();
    // A plain click comes before the double click, as with a real mouse. The count of one covers
    // both, so choosing and confirming row 0 together ask to go on just once.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, point);
    testsupport::doubleClick(table.viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(host->continued, 1);
    EXPECT_EQ(editor->getEditedStringValue(), "1");
}

} // namespace
