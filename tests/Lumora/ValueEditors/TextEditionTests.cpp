/*
 * Follows a text value through its editor: what the view shows after a load, when the editor
 * counts as changed, and which string it hands back. A value set or preset row fills the view,
 * keystrokes or setPlainText change it, and getEditedStringValue turns the text into a tag value
 * again. The view cannot hold some characters as they came, so untouched parts have to match the
 * loaded string; the last test carries this through the save task and reads the file again with
 * exiftool.
 */
#include "EditorFixture.hpp"

#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/SharedViews/PlaceholderTextView.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/ValueEditors/TextEditionViewController.hpp"
#include "Support/Command.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <QTest>

namespace {

class TextEdition : public valueeditors::EditorTest {};

TEST_F(TextEdition, LoadsTheValueTypesAndReadsBackTheNormalisedText) {
    const auto first = file("a.jpg", {"-EXIF:Artist=abc", "-EXIF:Copyright=one"});
    const auto second = file("b.jpg", {"-EXIF:Artist=abc", "-EXIF:Copyright=two"});
    const auto editor = show<TextEditionViewController>();
    // Created before the first load, so the zero expected below shows that loading a value does
    // not call the handler.
    const valueeditors::HandlerCount count(*editor);
    PlaceholderTextView& view = *editor->customValueTextView();

    editor->setTagValueSet(valueSet({first, second}, {TagItems::itemEXIFArtist()}));
    EXPECT_EQ(view.toPlainText(), "abc");
    EXPECT_EQ(editor->getEditedStringValue(), "abc");
    EXPECT_FALSE(editor->hasValueChanges());
    EXPECT_EQ(view.placeholderString(), "Enter a value here");
    EXPECT_FALSE(view.isReadOnly());
    EXPECT_EQ(count.calls, 0);

    // Keys go in at the cursor, which is moved to the end first. The blank and the "d" are two
    // keystrokes but must raise the count just once.
    view.setFocus();
    view.moveCursor(QTextCursor::End);
    QTest::keyClicks(&view, " d");
    EXPECT_EQ(editor->getEditedStringValue(), "abc d");
    EXPECT_TRUE(editor->hasValueChanges());
    EXPECT_EQ(count.calls, 1) << "the first keystroke flips the flag, the others do not";
    screenshot("text");

    // Typing is undone in the view, on its own document's stack; a load is never undone.
    view.undo();
    // One undo takes back both typed characters and then nothing is left to undo, so a further one
    // cannot empty the view of its loaded text.
    EXPECT_EQ(view.toPlainText(), "abc");
    EXPECT_FALSE(view.document()->isUndoAvailable());

    // Several values load an empty view; what is typed is the value.
    editor->setTagValueSet(valueSet({first, second}, {TagItems::itemEXIFCopyright()}));
    EXPECT_EQ(count.calls, 2) << "the load cleared the flag";
    EXPECT_EQ(view.toPlainText(), "");
    // Several values give an empty string here, not a missing value: in a text editor the empty
    // view is itself a text.
    EXPECT_EQ(editor->getEditedStringValue(), "");
    QTest::keyClicks(&view, "three");
    EXPECT_EQ(editor->getEditedStringValue(), "three");
}

TEST_F(TextEdition, AValueThatCannotBeEditedShowsReadOnly) {
    auto set = valueSet({file("a.jpg", {"-EXIF:Artist=Ann"})}, {TagItems::itemEXIFArtist()});
    // The flag is turned off by hand on a set for an ordinary file, so it alone causes the
    // read-only state.
    set.canBeEdited = false;
    const auto editor = show<TextEditionViewController>();
    editor->setTagValueSet(set);
    PlaceholderTextView& view = *editor->customValueTextView();
    EXPECT_EQ(view.toPlainText(), "Ann");
    EXPECT_TRUE(view.isReadOnly());
    EXPECT_EQ(view.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(view.placeholderString(), "Cannot be edited");
    // The keys are sent to the view directly, focus or not, so it is the read-only state that has
    // to stop them.
    QTest::keyClicks(&view, "x");
    EXPECT_EQ(view.toPlainText(), "Ann");
    EXPECT_FALSE(editor->hasValueChanges());

    // The next load is editable again.
    editor->setTagValueSet(valueSet({file("b.jpg", {})}, {TagItems::itemEXIFArtist()}));
    // The same view is used again, so the load must reset both the read-only state and the focus
    // policy it changed before.
    EXPECT_FALSE(view.isReadOnly());
    EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus);
}

TEST_F(TextEdition, PresetRowsAndNumbersOfSeveralValuesGoThroughTheConverter) {
    const auto editor = show<TextEditionViewController>();
    // Keeping the current value carries no text, so the view starts empty.
    editor->setPresetRowValue(*PresetEditionTableRowValue::make(
        std::make_shared<PresetItem::Entry>(TagItems::itemEXIFArtist().name, PresetEdition::keepCurrentValue())));
    EXPECT_EQ(editor->customValueTextView()->toPlainText(), "");
    EXPECT_EQ(editor->getEditedStringValue(), "") << "no tag yet";

    // Only the custom text reaches the view; that it is to be put before the current value does
    // not show in it.
    editor->setPresetRowValue(*PresetEditionTableRowValue::make(std::make_shared<PresetItem::Entry>(
        TagItems::itemEXIFArtist().name, PresetEdition::useCustomValue(PresetEdition::UseCustomValueSettings(
                                             "Bob", PresetEdition::UseCustomValueSettings::Insertion::prepend)))));
    EXPECT_EQ(editor->customValueTextView()->toPlainText(), "Bob");
    EXPECT_EQ(editor->getEditedStringValue(), "Bob");

    // Three numbers of a 16-bit type: the list converter joins them by one blank.
    TagValueTableValueSet numbers;
    // The item is made by hand so that its type can be exchanged in the loop further down while
    // the rest stays the same.
    numbers.tagItems = {TagItem(0, TagName("Test", "Levels"), TagType::int16u, {}, 3, false, true, false, false, false,
                                "Test", "Levels", {})};
    numbers.string = MultiValuedString::single("1   2 3");
    numbers.canBeEdited = true;
    editor->setTagValueSet(numbers);
    EXPECT_EQ(editor->customValueTextView()->toPlainText(), "1 2 3");
    EXPECT_EQ(editor->valueRefusal(), std::nullopt) << "nothing typed";
    // One part that is no number refuses the whole text. The string is still handed back as typed,
    // so callers must ask valueRefusal to learn that it cannot be applied.
    editor->customValueTextView()->setPlainText("4 x 5");
    EXPECT_EQ(editor->getEditedStringValue(), "4 x 5") << "no numbers: kept as typed, and refused";
    EXPECT_EQ(editor->valueRefusal(),
              "Nothing can be applied: this tag holds numbers separated by blanks, such as “18 55 3.5 5.6”.");
    // isHidden reads the label's own setting, so the check does not depend on whether its parents
    // are on screen.
    EXPECT_FALSE(editor->refusalLabel()->isHidden());
    screenshot("text-refused");
    // Correcting the text is enough to clear the refusal and hide the label; no new load is
    // needed.
    editor->customValueTextView()->setPlainText("4 5 6");
    EXPECT_EQ(editor->valueRefusal(), std::nullopt);
    EXPECT_TRUE(editor->refusalLabel()->isHidden());

    // The numbers keep the tool's digits, and those the element type does not hold: an untouched value applies
    // what the file holds.
    for (const auto& [type, value] :
         std::vector<std::pair<TagType, std::string>>{{TagType::rational64s, "0.002264119004 -0.9 10.0266666666667"},
                                                      {TagType::int32s, "0 0.0001220703125 32 0"},
                                                      {TagType::int16u, "512 -128 0"}}) {
        // The type is changed before the load that uses it. Some values do not fit their type:
        // -128 lies outside an int16u, which runs from 0 to 65535, and 0.0001220703125 is no whole
        // number for int32s.
        numbers.tagItems.front().type = type;
        numbers.string = MultiValuedString::single(value);
        editor->setTagValueSet(numbers);
        EXPECT_EQ(editor->customValueTextView()->toPlainText(), QString::fromStdString(value));
        EXPECT_EQ(editor->getEditedStringValue(), value);
    }
}

// The view's plain text has blanks for no-break spaces and "\n" for every other break: what the user did not
// touch must come back as it was given.
TEST_F(TextEdition, OnlyWhatIsTypedChangesAndTheSaveWritesTheRestAsItCame) {
    // The name serves both as the picture's file name and as the trace shown on failure.
    struct Case {
        std::string name;
        std::string value;
    };
    // A no-break space, a CR LF pair, a line separator, then a mix with a lone CR and a paragraph
    // separator. CR LF is two characters in the value but one break in the view, so positions in
    // the two differ after it. Each value must begin with a one-byte character, because substr(1)
    // below cuts off exactly one byte.
    const std::vector<Case> cases = {
        {"nbsp.jpg", "Jean\u00A0Dupont"},
        {"crlf.jpg", "first line\r\nsecond line"},
        {"lsep.jpg", "one\u2028two"},
        {"mixed.jpg", "a\rb\u2029c\n\r\nd\u00A0"},
    };
    const auto& description = TagItems::itemEXIFImageDescription();
    const auto editor = show<TextEditionViewController>();
    PlaceholderTextView& view = *editor->customValueTextView();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto picture = file(test.name, {"-EXIF:ImageDescription=" + test.value});
        // The file must hold the special characters unchanged first, or the comparisons below
        // would test the writing of the file instead of the editor.
        ASSERT_EQ(picture->currentValue(description.name), test.value);
        editor->setTagValueSet(valueSet({picture}, {description}));
        // Nothing has been typed yet, so this covers the load and the way back alone.
        EXPECT_EQ(editor->getEditedStringValue(), test.value);

        view.setFocus();
        view.moveCursor(QTextCursor::End);
        QTest::keyClicks(&view, "!");
        EXPECT_EQ(editor->getEditedStringValue(), test.value + "!");
        view.moveCursor(QTextCursor::Start);
        // Return puts a break at the start and Delete removes the first letter after it: "one…"
        // becomes "\nne…". The changed start must not disturb the special characters further on.
        QTest::keyClick(&view, Qt::Key_Return);
        QTest::keyClick(&view, Qt::Key_Delete);
        EXPECT_EQ(editor->getEditedStringValue(), "\n" + test.value.substr(1) + "!") << "a typed break is \"\\n\"";
        // One undo for the Delete and one for the Return; the "!" typed earlier is a step of its
        // own and stays.
        view.undo();
        view.undo();
        EXPECT_EQ(editor->getEditedStringValue(), test.value + "!") << "undone, the text is as it was";

        // The edited string is set on the picture before the save task is queued, since the task
        // is given the picture and not the text.
        picture->setValue(*editor->getEditedStringValue(), description.name);
        const auto save = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({picture}));
        TaskManager::shared().addTask(save);
        // The save runs as a task, so its errors and the file are read only once the tasks are
        // idle.
        ASSERT_TRUE(testsupport::waitForTasksIdle());
        EXPECT_EQ(save->errors().size(), 0u) << save->errorListDescription();
        // Read from the file itself, not from the picture object. With -b exiftool prints the raw
        // value without a line end of its own, so the comparison is exact.
        EXPECT_EQ(testsupport::exiftool({"-b", "-EXIF:ImageDescription", picture->source().url().string()}),
                  test.value + "!");
    }

    // The preset entry editor takes the same path.
    const std::string custom = "to\r\nbe\u00A0seen";
    editor->setPresetRowValue(*PresetEditionTableRowValue::make(std::make_shared<PresetItem::Entry>(
        description.name, PresetEdition::useCustomValue(PresetEdition::UseCustomValueSettings(
                              custom, PresetEdition::UseCustomValueSettings::Insertion::replace)))));
    // The loaded text has a CR LF and a no-break space before the cursor, and both must survive
    // typing at the end.
    view.moveCursor(QTextCursor::End);
    QTest::keyClicks(&view, "!");
    EXPECT_EQ(editor->getEditedStringValue(), custom + "!");
}

} // namespace
