/*
 * Runs the list-wide functions, from reading and copying values to pasting, shifting dates,
 * applying presets and restoring a section, over several editors at once. The editors come from
 * values given in the test, and the fixture supplies a main queue drained by hand, a recorder of
 * sessions and an installed pasteboard. An edit can be read from its editor at once, but the tests
 * drain the queue before they look at the recorder. Many of them count flushes or names to show
 * that one call over a list makes one session, whatever the number of editors.
 */
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/TaskSupport/PasteTagsTask.hpp"
#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagEdition/InstalledPasteboard.hpp"
#include "EditionRecorder.hpp"
#include "EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using testtags::artist;
using testtags::make;
using testtags::model;
using testtags::xmpTitle;
const TagName xmpCreator{"XMP", "Creator"};

// The path does not exist, so the values an editor starts with are those passed here and nothing
// comes from disk. A tag left out of the list reads as absent, which differs from a tag listed
// with an empty text.
std::shared_ptr<TagEditor> jpegEditor(const std::vector<std::pair<TagName, std::string>>& values) {
    return ETTagEditor::make(testsupport::storageWithValues("/nonexistent/photo.jpg", values));
}

class TagEditorListTest : public ::testing::Test {
protected:
    // Reads the first string only. With nothing on the pasteboard, at(0) throws and the test fails
    // there instead of comparing a wrong text.
    std::string pasteboardText() const { return pasteboard.memory->readStrings().at(0); }
    void setPasteboard(const std::string& text) { pasteboard.setText(text); }

    // Members are built in this order and destroyed in reverse, so the queue exists before the
    // recorder and the pasteboard and outlives both.
    platform::ManualMainQueue mainQueue;
    testsupport::EditionRecorder recorder;
    testsupport::InstalledPasteboard pasteboard;
};

} // namespace

TEST_F(TagEditorListTest, EmptyListStillMakesOneSession) {
    const TagEditorList none;
    EXPECT_TRUE(currentValues(none, make).empty());
    EXPECT_FALSE(isValueEdited(none, make));
    // With no editor in the list there is none to refuse the edit, so the answer is true, whereas
    // the questions about held or edited values answer false.
    EXPECT_TRUE(canEditValue(none, make));
    EXPECT_FALSE(haveValues(none, {make}));
    setValue(none, "x", make);
    mainQueue.drain();
    // One session gives three names. They are posted even though the list has no editor to change,
    // and the single flush then carries no editions.
    EXPECT_EQ(recorder.names.size(), 3u);
    EXPECT_FALSE(recorder.flushes.at(0).hasEditions());
}

TEST_F(TagEditorListTest, ValueSetsAndCopyByName) {
    // Between them the two editors cover three states: Make has a text in one and is absent in the
    // other, Artist is empty in one and absent in the other, and Model is absent in both.
    const auto withMake = jpegEditor({{make, "Canon"}, {artist, ""}});
    const auto without = jpegEditor({});
    const TagEditorList editors{withMake, without};
    EXPECT_EQ(currentValues(editors, make), (OptionalTextSet{"Canon", std::nullopt}));
    // Here an absent value counts as an empty text, where currentValues keeps it apart as nullopt.
    // For Artist the empty and the absent value therefore fall together into one entry.
    EXPECT_EQ(currentOrEmptyValues(editors, make), (std::set<std::string>{"Canon", ""}));
    EXPECT_EQ(currentOrEmptyValues(editors, artist), std::set<std::string>{""});
    // One tag in one editor is enough, and an empty text counts as a value: only the first
    // editor's empty Artist makes this true.
    EXPECT_TRUE(haveValues(editors, {model, artist}));
    // Asked for by name, a tag is written even if no editor holds it, so Model gives an empty
    // text. Make is dropped because Canon in one editor and nothing in the other are two different
    // values.
    copyTags(editors, {make, artist, model});
    EXPECT_EQ(pasteboardText(), "EXIF:Artist: \"\"\nEXIF:Model: \"\"") << "differing values are skipped";
    // The second editor holds no EXIF tag at all, so no tag is common to the list and the text is
    // empty. With the first editor alone, both of its tags are written.
    copyTags(editors, std::vector<TagStream>{TagStream::streamEXIF()});
    EXPECT_EQ(pasteboardText(), "") << "by stream only tags every editor holds with one value";
    copyTags(TagEditorList{withMake}, std::vector<TagStream>{TagStream::streamEXIF()});
    EXPECT_EQ(pasteboardText(), "EXIF:Artist: \"\"\nEXIF:Make: \"Canon\"");
}

// A value that a clear would remove is there to clear; a clear already pending, or an empty text, is not.
TEST_F(TagEditorListTest, ValuesToClearLeaveOutThoseAlreadyCleared) {
    const auto editor = jpegEditor({{make, "Canon"}, {artist, ""}});
    const TagEditorList editors{editor};
    EXPECT_TRUE(haveValuesToClear(editors, {make}));
    EXPECT_FALSE(haveValuesToClear(editors, {artist, model}));
    // The pending clear leaves Make with an empty current value. That still satisfies haveValues,
    // but there is nothing more for another clear to remove. Setting Nikon afterwards replaces the
    // clear, and the tag can be cleared again.
    editor->setValue(TagValueClear(), make);
    EXPECT_TRUE(haveValues(editors, {make}));
    EXPECT_FALSE(haveValuesToClear(editors, {make, artist}));
    editor->setValue(std::string("Nikon"), make);
    EXPECT_TRUE(haveValuesToClear(editors, {make}));
    EXPECT_FALSE(haveValuesToClear(TagEditorList{}, {make}));
}

TEST_F(TagEditorListTest, PasteWithClearingOfThePastedStreams) {
    const auto first = jpegEditor({{xmpTitle, "Old"}, {xmpCreator, "Ann"}, {make, "Canon"}});
    const auto second = jpegEditor({{make, "Nikon"}});
    const TagEditorList editors{first, second};
    // A text without any tag line ends the paste before a session opens, unlike setValue on an
    // empty list, which opens one regardless.
    setPasteboard("garbage");
    PasteTagsTask::paste(editors, true, true);
    mainQueue.drain();
    EXPECT_TRUE(recorder.names.empty()) << "nothing pasted: no session at all";

    // The text names tags of the XMP stream alone, so Creator is cleared along with the paste
    // while the EXIF Make stays. The second editor had no title and gains one, and both editors
    // share a single flush.
    setPasteboard("XMP:Title: \"New\"\nXMP:NoSuchTag: \"x\"");
    PasteTagsTask::paste(editors, true, true);
    mainQueue.drain();
    EXPECT_EQ(first->currentValue(xmpTitle), "New");
    EXPECT_EQ(first->currentValue(xmpCreator), "") << "the other XMP tags are cleared";
    EXPECT_EQ(first->currentValue(make), "Canon");
    EXPECT_EQ(second->currentValue(xmpTitle), "New");
    EXPECT_EQ(recorder.flushes.size(), 1u);
}

// A line typed by hand whose text its tag refuses is named as left out of every file; the other lines are pasted.
// So are file tags of which one holds a comma: the file system joins them with commas, and would give back two.
TEST_F(TagEditorListTest, APastedTextItsTagRefusesIsNamedForEveryFile) {
    const TagName focalLength("EXIF", "FocalLength");
    const TagName fileTags("File", "MDItemUserTags");
    const auto first = jpegEditor({{make, "Canon"}, {fileTags, "red"}});
    const auto second = jpegEditor({});
    // The four backslashes in the source put two into the pasted text. The first comma then
    // belongs to the tag "Smith, John", and the second one parts it from "Red". The same "4 x 5"
    // is given to a focal length, which refuses it, and to a model, which takes it.
    setPasteboard("EXIF:FocalLength: \"4 x 5\"\nEXIF:Artist: \"Ann\"\nEXIF:Model: \"4 x 5\"\n"
                  "File:MDItemUserTags: \"Smith\\\\, John,Red\"");
    const auto refused = PasteTagsTask::paste(TagEditorList{first, second}, false, false);
    mainQueue.drain();
    for (const auto& editor : {first, second}) {
        EXPECT_EQ(editor->currentValue(artist), "Ann");
        EXPECT_EQ(editor->currentValue(focalLength), std::nullopt);
        EXPECT_FALSE(editor->isValueEdited(fileTags));
        // The result is keyed by the editor's address. The assertion stops the test before at()
        // could throw for an editor that is not in it.
        ASSERT_TRUE(refused.contains(editor.get()));
        EXPECT_EQ(refused.at(editor.get()), (std::vector<TagName>{focalLength, fileTags}));
    }
    EXPECT_EQ(first->currentValue(fileTags), "red");
    EXPECT_EQ(first->currentValue(model), "4 x 5") << "a text tag takes the text";

    setPasteboard("EXIF:FocalLength: \"x\"");
    const auto alone = PasteTagsTask::paste(TagEditorList{first}, false, false);
    mainQueue.drain();
    EXPECT_EQ(alone.at(first.get()), std::vector<TagName>{focalLength}) << "named also when nothing else is pasted";
}

TEST_F(TagEditorListTest, PasteNamedTagsSetsMissingOnesFromTheEmptyText) {
    const auto editor = jpegEditor({{make, "Canon"}, {model, "EOS"}});
    // With no names asked for there is nothing to paste, and the call comes before any text has
    // been set.
    pasteTags(TagEditorList{editor}, {});
    setPasteboard("EXIF:Make: \"Sony\"");
    // Each name asked for is written, whether or not the text mentions it. Model has no line of
    // its own, so its EOS becomes an empty text.
    pasteTags(TagEditorList{editor}, {make, model});
    EXPECT_EQ(editor->currentValue(make), "Sony");
    EXPECT_EQ(editor->currentValue(model), "");
}

TEST_F(TagEditorListTest, DateEditionAndPresetOnEveryEditorInOneSession) {
    testsupport::ScopedEnvironment zone("TZ", "Europe/Paris");
    // The C library has to read TZ again after the variable changes, so this call must come before
    // the first date is handled.
    tzset();
    const TagName original{"EXIF", "DateTimeOriginal"};
    const auto first = jpegEditor({{original, "2021:03:07 09:05:00"}, {make, "Canon"}});
    const auto second = jpegEditor({{original, "2020:12:31 23:30:00"}});
    const TagEditorList editors{first, second};
    // The parsed edition is dereferenced without a check, so the description must be one that
    // parses. One hour added to 23:30 on 31 December 2020 gives 00:30 on 1 January 2021, which
    // shows the carry into day, month and year. The unknown tag and the text tag in the list must
    // not stop the dates from being shifted.
    applyDateEdition(editors, *DateEdition::fromDescription("SHIFT(hh: 1)"),
                     {original, TagName{"Nowhere", "Date"}, make});
    mainQueue.drain();
    EXPECT_EQ(first->currentValue(original), "2021:03:07 10:05:00");
    EXPECT_EQ(second->currentValue(original), "2021:01:01 00:30:00");
    EXPECT_EQ(first->currentValue(make), "Canon") << "no date, left alone";
    EXPECT_EQ(recorder.flushes.size(), 1u);

    // Forgets the date session, so that the names counted below belong to the preset alone.
    // Neither editor has an artist yet, and appending to nothing gives just "Ann".
    recorder.clear();
    applyPresetEntries(
        editors,
        {std::make_shared<const PresetItem::Entry>(
            artist, PresetEdition::useCustomValue({"Ann", PresetEdition::UseCustomValueSettings::Insertion::append}))});
    mainQueue.drain();
    EXPECT_EQ(first->currentValue(artist), "Ann");
    EXPECT_EQ(second->currentValue(artist), "Ann");
    EXPECT_EQ(recorder.names.size(), 3u) << "one session around every editor's own";
}

// Day and time are two tags for one moment, and both are named in the call. Shifting the pair once
// turns 23:30 on 31 December into 00:30 on 1 January; shifting it once for each name would end at
// 01:30.
TEST_F(TagEditorListTest, ADayAndItsTimeShiftOnceOverTheList) {
    const TagName day{"IPTC", "DateCreated"};
    const TagName time{"IPTC", "TimeCreated"};
    const auto editor = jpegEditor({{day, "2024:12:31"}, {time, "23:30:00+01:00"}});
    applyDateEdition({editor}, *DateEdition::fromDescription("SHIFT(hh: 1)"), {day, time});
    mainQueue.drain();
    EXPECT_EQ(editor->currentValue(day), "2025:01:01");
    EXPECT_EQ(editor->currentValue(time), "00:30:00+01:00");
}

TEST_F(TagEditorListTest, RestoringASectionWithADateBringsBackEveryEditedDate) {
    const TagName original{"EXIF", "DateTimeOriginal"};
    const TagName xmpOriginal{"XMP", "DateTimeOriginal"};
    // A movie header's date, which the tool reads and writes as a date though its type is a number of seconds.
    const TagName movieCreated{"QuickTime", "CreateDate"};
    const auto editor = jpegEditor({{original, "2021:03:07 09:05:00"},
                                    {xmpOriginal, "2021:03:07 09:05:00+01:00"},
                                    {movieCreated, "2021:03:07 08:05:00"},
                                    {make, "Canon"}});
    const TagEditorList editors{editor};
    // All current tags are passed, Make included, but the date edition passes over a text tag.
    // Make therefore needs an edit of its own on the next line.
    applyDateEdition(editors, *DateEdition::fromDescription("SHIFT(hh: 1)"), editor->currentTagNames());
    setValue(editors, "Nikon", make);
    mainQueue.drain();
    // Without these edits in place, the later checks that the dates were restored would pass for
    // nothing.
    ASSERT_TRUE(editor->isValueEdited(xmpOriginal));
    ASSERT_TRUE(editor->isValueEdited(movieCreated));

    restoreSection(editors, {make});
    mainQueue.drain();
    EXPECT_TRUE(editor->isValueEdited(xmpOriginal)) << "a section without a date leaves the dates";
    // The restore above undid the edit of Make, so it is made again to show that the next restore
    // leaves it. The section now names one EXIF date, yet the edited dates in XMP and QuickTime go
    // back with it.
    setValue(editors, "Nikon", make);
    restoreSection(editors, {original});
    mainQueue.drain();
    EXPECT_FALSE(editor->isValueEdited(original));
    EXPECT_FALSE(editor->isValueEdited(xmpOriginal));
    EXPECT_FALSE(editor->isValueEdited(movieCreated));
    EXPECT_EQ(editor->currentValue(make), "Nikon") << "no date, and not in the section";
}
