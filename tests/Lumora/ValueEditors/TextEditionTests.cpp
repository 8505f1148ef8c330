#include "EditorFixture.hpp"

#include "Lumora/SharedViews/PlaceholderTextView.hpp"
#include "Lumora/ValueEditors/TextEditionViewController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <QTest>

namespace {

class TextEdition : public valueeditors::EditorTest {};

TEST_F(TextEdition, LoadsTheValueTypesAndReadsBackTheNormalisedText) {
    const auto first = file("a.jpg", {"-EXIF:Artist=abc", "-EXIF:Copyright=one"});
    const auto second = file("b.jpg", {"-EXIF:Artist=abc", "-EXIF:Copyright=two"});
    const auto editor = show<TextEditionViewController>();
    const valueeditors::HandlerCount count(*editor);
    PlaceholderTextView& view = *editor->customValueTextView();

    editor->setTagValueSet(valueSet({first, second}, {TagItems::itemEXIFArtist()}));
    EXPECT_EQ(view.toPlainText(), "abc");
    EXPECT_EQ(editor->getEditedStringValue(), "abc");
    EXPECT_FALSE(editor->hasValueChanges());
    EXPECT_EQ(view.placeholderString(), "Enter a value here");
    EXPECT_FALSE(view.isReadOnly());
    EXPECT_EQ(count.calls, 0);

    view.setFocus();
    view.moveCursor(QTextCursor::End);
    QTest::keyClicks(&view, " d");
    EXPECT_EQ(editor->getEditedStringValue(), "abc d");
    EXPECT_TRUE(editor->hasValueChanges());
    EXPECT_EQ(count.calls, 1) << "the first keystroke flips the flag, the others do not";
    screenshot("text");

    // Typing is undone in the view, on its own document's stack; a load is never undone.
    view.undo();
    EXPECT_EQ(view.toPlainText(), "abc");
    EXPECT_FALSE(view.document()->isUndoAvailable());

    // Several values load an empty view; what is typed is the value.
    editor->setTagValueSet(valueSet({first, second}, {TagItems::itemEXIFCopyright()}));
    EXPECT_EQ(count.calls, 2) << "the load cleared the flag";
    EXPECT_EQ(view.toPlainText(), "");
    EXPECT_EQ(editor->getEditedStringValue(), "");
    QTest::keyClicks(&view, "three");
    EXPECT_EQ(editor->getEditedStringValue(), "three");
}

TEST_F(TextEdition, AValueThatCannotBeEditedShowsReadOnly) {
    auto set = valueSet({file("a.jpg", {"-EXIF:Artist=Ann"})}, {TagItems::itemEXIFArtist()});
    set.canBeEdited = false;
    const auto editor = show<TextEditionViewController>();
    editor->setTagValueSet(set);
    PlaceholderTextView& view = *editor->customValueTextView();
    EXPECT_EQ(view.toPlainText(), "Ann");
    EXPECT_TRUE(view.isReadOnly());
    EXPECT_EQ(view.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(view.placeholderString(), "Cannot be edited");
    QTest::keyClicks(&view, "x");
    EXPECT_EQ(view.toPlainText(), "Ann");
    EXPECT_FALSE(editor->hasValueChanges());

    // The next load is editable again.
    editor->setTagValueSet(valueSet({file("b.jpg", {})}, {TagItems::itemEXIFArtist()}));
    EXPECT_FALSE(view.isReadOnly());
    EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus);
}

TEST_F(TextEdition, PresetRowsAndListsOfNumbersGoThroughTheConverter) {
    const auto editor = show<TextEditionViewController>();
    editor->setPresetRowValue(*PresetEditionTableRowValue::make(
        std::make_shared<PresetItem::Entry>(TagItems::itemEXIFArtist().name, PresetEdition::keepCurrentValue())));
    EXPECT_EQ(editor->customValueTextView()->toPlainText(), "");
    EXPECT_EQ(editor->getEditedStringValue(), "") << "no tag yet";

    editor->setPresetRowValue(*PresetEditionTableRowValue::make(std::make_shared<PresetItem::Entry>(
        TagItems::itemEXIFArtist().name, PresetEdition::useCustomValue(PresetEdition::UseCustomValueSettings(
                                             "Bob", PresetEdition::UseCustomValueSettings::Insertion::prepend)))));
    EXPECT_EQ(editor->customValueTextView()->toPlainText(), "Bob");
    EXPECT_EQ(editor->getEditedStringValue(), "Bob");

    // Three numbers of a 16-bit type: the list converter joins them by one blank.
    TagValueTableValueSet numbers;
    numbers.tagItems = {TagItem(0, TagName("Test", "Levels"), TagType::int16u, {}, 3, false, true, false, false, false,
                                "Test", "Levels", {})};
    numbers.string = MultiValuedString::single("1   2 3");
    numbers.canBeEdited = true;
    editor->setTagValueSet(numbers);
    EXPECT_EQ(editor->customValueTextView()->toPlainText(), "1 2 3");
    editor->customValueTextView()->setPlainText("4 x 5");
    EXPECT_EQ(editor->getEditedStringValue(), "4 5") << "what is no number is dropped";
}

} // namespace
