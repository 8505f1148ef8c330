/*
 * Checks the keyword editor, where words pass between three forms: the value's text joined by
 * commas, the tokens of the field and the text still being typed. A backslash before a comma keeps
 * it inside a word in the joined and typed texts, while tokens hold the plain comma. Words also
 * come from a tree of keywords that follows the shared KeywordManager. Since that store outlives
 * each test, the fixture fills it before making the editor and empties it at the end.
 */
#include "EditorFixture.hpp"

#include "Lumora/Kestrel/Views/TokenField.hpp"
#include "Lumora/ValueEditors/KeywordEditionKeywordTableCellView.hpp"
#include "Lumora/ValueEditors/KeywordEditionViewController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {

using Words = std::vector<std::string>;

// Starts each test with ten keywords, N0 to N9. N5 is a header with the one child Inner, so its
// row can be opened and adds no word of its own.
class KeywordEdition : public valueeditors::EditorTest {
protected:
    KeywordEdition() {
        KeywordItem::Items items;
        for (int index = 0; index < 10; ++index)
            items.push_back(std::make_shared<KeywordItem>("N" + std::to_string(index)));
        items[5]->setIsHeader(true);
        items[5]->setChildren({std::make_shared<KeywordItem>("Inner")});
        // Filled before the editor is made, so that its tree opens with these rows.
        KeywordManager::shared().setItems(items);
        editor = show<KeywordEditionViewController>();
    }
    // The store is shared by the whole process; without this the next test would start with these
    // keywords.
    ~KeywordEdition() override { KeywordManager::shared().setItems({}); }

    QTreeView& outline() const { return *editor->keywordsOutlineView(); }
    QModelIndex row(int index, const QModelIndex& parent = {}) const {
        return outline().model()->index(index, 0, parent);
    }
    QString shownName(const QModelIndex& index) const {
        const auto item = KeywordEditionKeywordTableCellView::keywordItem(index);
        // An index without a keyword gives an empty name, so a wrong row fails a comparison and
        // not the whole run.
        return item ? QString::fromStdString(item->name()) : QString();
    }
    Words tokens() const { return editor->valueTokenField()->tokens(); }
    static TagValueTableValueSet of(MultiValuedString string, bool canBeEdited = true,
                                    std::vector<TagItem> tagItems = {TagItems::itemIPTCKeywords()}) {
        TagValueTableValueSet set;
        set.tagItems = std::move(tagItems);
        set.string = std::move(string);
        set.canBeEdited = canBeEdited;
        return set;
    }

    std::shared_ptr<KeywordEditionViewController> editor;
};

TEST_F(KeywordEdition, AFileTagHoldingACommaIsRefusedUnderTheWordsUntilItIsMended) {
    const std::string refusal = "Nothing can be applied: the file system keeps a file's tags joined by commas, so the "
                                "tag “Smith, John” would come back as two. Type it without a comma.";
    const auto fileTags = TagItems::itemFileMDItemUserTags();
    QLineEdit& typing = *editor->valueTokenField()->editor();
    // The tag is tried alone and next to an ordinary keyword tag: one file tag among the items is
    // enough for the refusal.
    for (const auto& items :
         {std::vector<TagItem>{fileTags}, std::vector<TagItem>{TagItems::itemIPTCKeywords(), fileTags}}) {
        SCOPED_TRACE(items.size());
        editor->setTagValueSet(of(MultiValuedString::single("red"), true, items));
        EXPECT_EQ(editor->valueRefusal(), std::nullopt);
        EXPECT_TRUE(editor->refusalLabel()->isHidden());
        typing.setFocus();
        // The field receives a single backslash before the comma, so the comma does not end the
        // word and the text stays one word.
        QTest::keyClicks(&typing, "Smith\\, John");
        EXPECT_EQ(editor->valueRefusal(), refusal) << "the word being typed counts";
        EXPECT_FALSE(editor->refusalLabel()->isHidden());
        EXPECT_EQ(editor->refusalLabel()->text().toStdString(), refusal);
        QTest::keyClick(&typing, Qt::Key_Return);
        EXPECT_EQ(tokens(), (Words{"red", "Smith, John"}));
        // Return turns the typed text into a token, and the refusal holds for tokens just as it
        // did for the text being typed.
        EXPECT_EQ(editor->valueRefusal(), refusal);
        if (items.size() == 1)
            screenshot("keywords-file-tag-refused");

        // Loading again also drops the token made above, so the typing that follows starts from
        // "red" alone.
        editor->setTagValueSet(of(MultiValuedString::single("red"), true, items));
        EXPECT_TRUE(editor->refusalLabel()->isHidden()) << "a new value, a new start";
        QTest::keyClicks(&typing, "Smith John");
        EXPECT_EQ(editor->valueRefusal(), std::nullopt);
        EXPECT_EQ(editor->getEditedStringValue(), "red,Smith John");
    }
    // No file tag is among the items now, so the same typing is accepted.
    editor->setTagValueSet(of(MultiValuedString::single("red")));
    QTest::keyClicks(&typing, "Smith\\, John");
    EXPECT_EQ(editor->valueRefusal(), std::nullopt) << "a keyword keeps its comma";
    EXPECT_TRUE(editor->refusalLabel()->isHidden());
}

TEST_F(KeywordEdition, TheWordsOfTheValueAreTokensAndComeBackJoinedByCommas) {
    const valueeditors::HandlerCount count(*editor);
    // The spaces around the first comma are not part of the words. The text given back therefore
    // differs from the one loaded, yet this does not count as a change.
    editor->setTagValueSet(of(MultiValuedString::single("a , b,c")));
    EXPECT_EQ(tokens(), (Words{"a", "b", "c"}));
    EXPECT_EQ(editor->getEditedStringValue(), "a,b,c");
    EXPECT_FALSE(editor->hasValueChanges());

    QLineEdit& typing = *editor->valueTokenField()->editor();
    typing.setFocus();
    QTest::keyClicks(&typing, "d");
    EXPECT_EQ(editor->getEditedStringValue(), "a,b,c,d") << "the word being typed counts";
    QTest::keyClick(&typing, Qt::Key_Return);
    EXPECT_EQ(tokens(), (Words{"a", "b", "c", "d"}));
    // The first typed character set the flag; turning the word into a token adds no second call.
    EXPECT_EQ(count.calls, 1);

    EXPECT_EQ(typing.placeholderText(), "Keywords (\\, for a comma in one)");
    EXPECT_EQ(editor->valueTokenField()->toolTip(),
              "Separate keywords with commas; type \\, for a comma inside a keyword, as in Smith\\, John.");
    typing.setText("Smith\\, John");
    // In the joined text the comma carries its backslash, or the word would be split in two when
    // the text is read again.
    EXPECT_EQ(editor->getEditedStringValue(), "a,b,c,d,Smith\\, John") << "one keyword";
    typing.clear();
    typing.setText("x\\,y , z");
    // The escaped comma holds x and y together and the plain one separates z, so two words join
    // the four tokens.
    EXPECT_EQ(editor->getEditedStringValue(), "a,b,c,d,x\\,y,z") << "typed text is a list text";
    QTest::keyClick(&typing, Qt::Key_Return);
    // Tokens hold the word itself, so the backslash is gone.
    EXPECT_EQ(tokens(), (Words{"a", "b", "c", "d", "x,y", "z"}));

    editor->setTagValueSet(of(MultiValuedString::multiple({"a", "b"})));
    // Differing values are not merged: the field starts empty.
    EXPECT_EQ(tokens(), Words{});
    EXPECT_EQ(editor->getEditedStringValue(), "");
}

TEST_F(KeywordEdition, OverFilesWithDifferentWordsANoteSaysTheyReplaceEachFilesOwn) {
    const QLabel& note = *editor->mixedValuesLabel();
    editor->setTagValueSet(of(MultiValuedString::multiple({"a", "b"})));
    EXPECT_FALSE(note.isHidden());
    EXPECT_EQ(note.text().toStdString(),
              "The selected files have different words here. Apply gives every file the words above, in place of its "
              "own.");
    // The note needs several values and an editable set; each of these cases lacks one of the two.
    const struct {
        MultiValuedString string;
        bool canBeEdited;
    } quiet[] = {{MultiValuedString::single("a"), true},
                 {MultiValuedString::none(), true},
                 {MultiValuedString::multiple({"a", "b"}), false}};
    for (const auto& shown : quiet) {
        editor->setTagValueSet(of(shown.string, shown.canBeEdited));
        EXPECT_TRUE(note.isHidden());
    }
}

TEST_F(KeywordEdition, KeywordsTheToolReadKeepTheirCommas) {
    // The tool's second entry holds a comma of its own. It has to stay one token, and it comes
    // back with a backslash so that the joined text still divides into three words.
    editor->setTagValueSet(valueSet({file("a.jpg", {"-IPTC:Keywords=a", "-IPTC:Keywords=x, y", "-IPTC:Keywords=b"})},
                                    {TagItems::itemIPTCKeywords()}));
    EXPECT_EQ(tokens(), (Words{"a", "x, y", "b"}));
    EXPECT_EQ(editor->getEditedStringValue(), "a,x\\, y,b");
}

TEST_F(KeywordEdition, SelectedKeywordsAreAddedInRowOrderAndHeadersAreNot) {
    editor->setTagValueSet(of(MultiValuedString::none()));
    EXPECT_FALSE(editor->canAddKeywords());
    EXPECT_FALSE(editor->keywordsAddButton()->isEnabled());
    // Selections are made on the model with Select, which adds to what is already selected, so the
    // header stays selected while rows 2 and 9 join it.
    QItemSelectionModel& selection = *outline().selectionModel();
    selection.select(row(5), QItemSelectionModel::Select);
    EXPECT_FALSE(editor->canAddKeywords()) << "a header only groups keywords";
    EXPECT_FALSE(editor->keywordsAddButton()->isEnabled());
    // Called past the disabled button, to show that addKeyword itself adds nothing for a header.
    editor->addKeyword();
    EXPECT_EQ(tokens(), Words{});
    EXPECT_FALSE(editor->hasValueChanges());
    for (const int index : {2, 9})
        selection.select(row(index), QItemSelectionModel::Select);
    ASSERT_TRUE(editor->canAddKeywords());
    ASSERT_TRUE(editor->keywordsAddButton()->isEnabled());
    editor->keywordsAddButton()->click();
    EXPECT_EQ(tokens(), (Words{"N2", "N9"})) << "not the header, and no empty keyword";
    EXPECT_EQ(editor->getEditedStringValue(), "N2,N9");
    EXPECT_TRUE(editor->hasValueChanges());
    selection.clearSelection();
    // The button follows the selection in both directions, not only when a keyword becomes
    // selected.
    EXPECT_FALSE(editor->keywordsAddButton()->isEnabled());
    selection.select(row(2), QItemSelectionModel::Select);
    editor->addKeyword();
    EXPECT_EQ(tokens(), (Words{"N2", "N9", "N2"})) << "a name already there is added again";
    EXPECT_EQ(selection.selectedIndexes().size(), 1) << "the selection stays";
    screenshot("keyword");
}

TEST_F(KeywordEdition, AValueThatCannotBeEditedDisablesTheFieldAndTheTree) {
    editor->setTagValueSet(of(MultiValuedString::single("x,y"), false));
    EXPECT_EQ(tokens(), (Words{"x", "y"}));
    EXPECT_FALSE(editor->valueTokenField()->isEnabled());
    EXPECT_FALSE(outline().isEnabled());
    // The model still takes a selection while its view is disabled, so the row really is selected
    // and addKeyword must refuse by itself.
    outline().selectionModel()->select(row(1), QItemSelectionModel::Select);
    editor->addKeyword();
    EXPECT_EQ(tokens(), (Words{"x", "y"}));
    EXPECT_FALSE(editor->hasValueChanges());

    // A preset entry that is no custom value leaves the editor empty and without tag.
    editor->setPresetRowValue(*PresetEditionTableRowValue::make(
        std::make_shared<PresetItem::Entry>(TagItems::itemIPTCKeywords().name, PresetEdition::keepCurrentValue())));
    // The field was disabled by the load before; each load sets this anew.
    EXPECT_TRUE(editor->valueTokenField()->isEnabled());
    EXPECT_EQ(editor->tagItem(), std::nullopt);
    EXPECT_EQ(editor->getEditedStringValue(), "");
    // Between the two commas of "p, ,q" stands only a space, which makes no word, so two tokens
    // remain.
    editor->setPresetRowValue(*PresetEditionTableRowValue::make(std::make_shared<PresetItem::Entry>(
        TagItems::itemIPTCKeywords().name, PresetEdition::useCustomValue(PresetEdition::UseCustomValueSettings(
                                               "p, ,q", PresetEdition::UseCustomValueSettings::Insertion::append)))));
    EXPECT_EQ(tokens(), (Words{"p", "q"}));
    EXPECT_EQ(editor->getEditedStringValue(), "p,q");

    EXPECT_EQ(editor->layoutStackView()->direction(), QBoxLayout::LeftToRight);
    // Shrinking puts the parts of the layout below one another instead of side by side.
    editor->setShouldShrinkContent(true);
    EXPECT_EQ(editor->layoutStackView()->direction(), QBoxLayout::TopToBottom);
}

// Each change to the store or to a header's children is followed by a look at the tree without
// running events in between, so the model has to be up to date when the call returns.
TEST_F(KeywordEdition, TheTreeFollowsTheKeywordStoreAtOnce) {
    ASSERT_EQ(outline().model()->rowCount(), 10);
    EXPECT_FALSE(outline().model()->hasChildren(row(0))) << "no disclosure triangle without children";
    EXPECT_TRUE(outline().model()->hasChildren(row(5)));
    EXPECT_EQ(outline().model()->rowCount(row(5)), 1);
    EXPECT_EQ(shownName(row(0, row(5))), "Inner");

    auto& manager = KeywordManager::shared();
    manager.items()[3]->setName("Renamed");
    EXPECT_EQ(shownName(row(3)), "Renamed");
    manager.insertItems({std::make_shared<KeywordItem>("First")}, 0);
    EXPECT_EQ(outline().model()->rowCount(), 11);
    EXPECT_EQ(shownName(row(0)), "First");
    // The insertion at the front moves every row down by one, so the renamed keyword goes from 3
    // to 4.
    EXPECT_EQ(shownName(row(4)), "Renamed");
    // This takes away First and N0: 11 − 2 = 9 rows, with N1 now in front.
    manager.removeItems({0, 1});
    EXPECT_EQ(outline().model()->rowCount(), 9);
    EXPECT_EQ(shownName(row(0)), "N1");
    // N5 began at row 5, went to 6 with the insertion and to 4 with the removal.
    const auto header = manager.items()[4];
    ASSERT_EQ(header->name(), "N5");
    header->insertChildren({std::make_shared<KeywordItem>("Before")}, 0);
    EXPECT_EQ(outline().model()->rowCount(row(4)), 2);
    EXPECT_EQ(shownName(row(0, row(4))), "Before");
    // Index 1 is Inner, since Before was put in front of it; Before is the child that stays.
    header->removeChildren(platform::IndexSet{1});
    EXPECT_EQ(outline().model()->rowCount(row(4)), 1);
    // A header without children is still a row; only its own rows are gone.
    header->setChildren({});
    EXPECT_EQ(outline().model()->rowCount(row(4)), 0);
    manager.setItems({std::make_shared<KeywordItem>("Only")});
    EXPECT_EQ(outline().model()->rowCount(), 1);
    EXPECT_EQ(shownName(row(0)), "Only");

    // A released editor follows nothing.
    editor.reset();
    // The store changes once more with the editor gone, so a connection left behind would call
    // into a destroyed object.
    KeywordManager::shared().setItems({});
}

} // namespace
