/*
 * Loads yes-or-no values into the boolean editor and checks the pop-up's entry, the text handed
 * back for saving and whether the user changed anything. Values come from a JPEG, from sets built
 * by hand or from a preset row, and all of them end up as index 0 for yes, 1 for no or -1 for no
 * choice. The text handed back is true, false or empty, whatever spelling was loaded.
 */
#include "EditorFixture.hpp"

#include "Lumora/ValueEditors/BooleanEditionViewController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

namespace {

class BooleanEdition : public valueeditors::EditorTest {
protected:
    // Builds the set without a file, so the editor gets exactly this text, including spellings a
    // file would not hold.
    TagValueTableValueSet stored(const std::string& value) const {
        TagValueTableValueSet set;
        set.tagItems = {TagItems::itemXMPMarked()};
        set.string = MultiValuedString::single(value);
        set.canBeEdited = true;
        return set;
    }

    // Made anew and shown for each test, because GoogleTest builds a new fixture object every
    // time.
    std::shared_ptr<BooleanEditionViewController> editor = show<BooleanEditionViewController>();
};

TEST_F(BooleanEdition, YesAndNoAreReadByTheConverterAndWrittenAsTrueOrFalse) {
    QComboBox& popUp = *editor->valuePopUpButton();
    ASSERT_EQ(popUp.count(), 2);
    EXPECT_EQ(popUp.itemText(0), "Yes");
    EXPECT_EQ(popUp.itemText(1), "No");

    editor->setTagValueSet(valueSet({file("a.jpg", {"-XMP:Marked=Yes"})}, {TagItems::itemXMPMarked()}));
    EXPECT_EQ(popUp.currentIndex(), 0);
    EXPECT_EQ(editor->getEditedStringValue(), "true");
    EXPECT_FALSE(editor->hasValueChanges());
    screenshot("boolean");

    struct Case {
        const char* value;
        int index;
        const char* edited;
    };
    // Short forms count as well: n selects entry 1 and gives false. The text 2 is neither yes nor
    // no, so nothing is selected and the edited value is empty rather than the loaded text.
    for (const auto& example : std::vector<Case>{{"Yes", 0, "true"}, {"n", 1, "false"}, {"2", -1, ""}}) {
        editor->setTagValueSet(stored(example.value));
        EXPECT_EQ(popUp.currentIndex(), example.index) << example.value;
        EXPECT_EQ(editor->getEditedStringValue(), example.edited) << example.value;
    }
}

TEST_F(BooleanEdition, AChoiceIsAChangeAndAValueThatCannotBeEditedIsShownDisabled) {
    // Created before the first load, so the single call expected below shows that the load itself
    // was not reported.
    const valueeditors::HandlerCount count(*editor);
    editor->setTagValueSet(stored("yes"));
    QComboBox& popUp = *editor->valuePopUpButton();
    popUp.setFocus();
    // A real key press moves the choice from Yes to No, the way a user changes it.
    QTest::keyClick(&popUp, Qt::Key_Down);
    EXPECT_EQ(popUp.currentIndex(), 1);
    EXPECT_EQ(editor->getEditedStringValue(), "false");
    EXPECT_TRUE(editor->hasValueChanges());
    EXPECT_EQ(count.calls, 1);

    auto set = stored("no");
    // Two differing values leave no entry to show, so the index is -1 and the edited text is
    // empty.
    set.string = MultiValuedString::multiple({"no", "yes"});
    editor->setTagValueSet(set);
    EXPECT_EQ(popUp.currentIndex(), -1) << "several values, no selection";
    EXPECT_EQ(editor->getEditedStringValue(), "");
    set = stored("no");
    set.canBeEdited = false;
    editor->setTagValueSet(set);
    EXPECT_EQ(popUp.currentIndex(), 1);
    EXPECT_FALSE(popUp.isEnabled());

    // The editor is still disabled from the set before; a preset row enables it again, and its
    // value 1 is read as yes.
    editor->setPresetRowValue(*PresetEditionTableRowValue::make(std::make_shared<PresetItem::Entry>(
        TagItems::itemXMPMarked().name, PresetEdition::useCustomValue(PresetEdition::UseCustomValueSettings(
                                            "1", PresetEdition::UseCustomValueSettings::Insertion::replace)))));
    EXPECT_TRUE(popUp.isEnabled());
    EXPECT_EQ(popUp.currentIndex(), 0);
    EXPECT_EQ(editor->valueIndexFromString("False"), 1);
    // An index beyond the two entries gives an empty text.
    EXPECT_EQ(editor->stringFromValueIndex(5), "");
}

} // namespace
