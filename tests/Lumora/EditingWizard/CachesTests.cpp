/*
 * Checks the state that sits behind the value editor and the preset entry sheet, without opening
 * either window. The first group runs on real image files: a cache is built over a set of editors
 * and tags, its edit is started, and the tests wait for the tasks to go idle before they read
 * values back. Copy, cut and paste go through one shared pasteboard, so what one cache writes the
 * next one reads. The preset tests work in memory on a PresetItem, and the last test covers titles
 * and helpers for date editions.
 */
#include "WizardFixture.hpp"

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Lumora/PresetsKeywords/PresetEditionCache.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/ValueEditors/EditorEditionCache.hpp"
#include "Lumora/ValueEditors/ValueSetTitles.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

namespace {

using Step = EditorEditionCache::Step;
using Action = PresetEdition::UseCustomActionSettings::Action;

using EditorEditionCacheTest = wizard::WizardTest;

// Two text tags share one editor, so the cache starts with the filtered set already filled and
// opens on the edition step. A text with a date does not, so the filtered set stays empty until a
// choice is made. Until then the questions about the values are answered from the original set.
TEST_F(EditorEditionCacheTest, TagsOfOneEditorAreEditedAtOnceAndMixedOnesAreFilteredFirst) {
    const auto a = file("a.jpg", {"-EXIF:ImageDescription=Harbour", "-EXIF:Artist=Ann"});
    const EditorEditionCache texts(valueSet({a}, {TagItems::itemEXIFImageDescription(), TagItems::itemEXIFArtist()}));
    EXPECT_FALSE(texts.shouldFilterTags());
    EXPECT_EQ(texts.filteredValueSet, texts.originalValueSet);
    EXPECT_EQ(texts.initialEditionStep(), Step::tagEdition);
    EXPECT_EQ(texts.flatEdition, FlatActionEdition::presetEdition(FlatPresetEdition::keepCurrentValue));

    EditorEditionCache mixed(
        valueSet({a}, {TagItems::itemEXIFImageDescription(), TagItems::itemEXIFDateTimeOriginal()}));
    EXPECT_TRUE(mixed.shouldFilterTags());
    EXPECT_FALSE(mixed.filteredValueSet);
    EXPECT_EQ(mixed.initialEditionStep(), Step::tagSelection);
    EXPECT_TRUE(mixed.canClearValues()) << "the original set answers";
    EXPECT_TRUE(mixed.hasDateTags());
    // Narrowing to the text tag alone changes the answer about dates but not the one about
    // filtering, so going back to the selection step remains possible.
    mixed.filteredValueSet = valueSet({a}, {TagItems::itemEXIFImageDescription()});
    EXPECT_TRUE(mixed.shouldFilterTags()) << "it looks at the original set";
    EXPECT_FALSE(mixed.hasDateTags()) << "the filtered set answers";

    // A cache without a value set answers no to everything, and setting a text on it must not
    // queue a task.
    const EditorEditionCache none;
    EXPECT_FALSE(none.canRestoreValues());
    EXPECT_FALSE(none.clearValues());
    EXPECT_FALSE(none.copyValues());
    none.setStringValue("x");
    EXPECT_TRUE(editions.tasks.empty());
}

TEST_F(EditorEditionCacheTest, CopyNeedsOneValueAndTypedTextsSkipTheTagsThatRefuseThem) {
    const auto a = file("a.jpg", {"-EXIF:ImageDescription=Harbour", "-EXIF:ISO=100"});
    const auto b = file("b.jpg", {"-EXIF:ImageDescription=Quay", "-EXIF:ISO=200"});
    // The pasteboard outlives each cache, so a known text is put there first; a refused copy or
    // cut that still wrote something would replace it.
    TagPasteboard::shared().writeStringValueToPasteboard("kept");
    const EditorEditionCache differing(valueSet({a, b}, {TagItems::itemEXIFImageDescription()}));
    EXPECT_FALSE(differing.copyValues());
    EXPECT_FALSE(differing.cutValues());
    EXPECT_EQ(TagPasteboard::shared().readStringValueFromPasteboard(), "kept");

    const EditorEditionCache both(valueSet({a, b}, {TagItems::itemEXIFImageDescription(), TagItems::itemEXIFISO()}));
    // One call covers two files and two tags but makes a single task. The ISO tag is left unedited
    // because "Pier" is not a number, while the description is changed in both files.
    both.setStringValue("Pier");
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(editions.tasks.size(), 1u);
    for (const auto& editor : {a, b}) {
        EXPECT_EQ(editor->currentValue(TagItems::itemEXIFImageDescription().name), "Pier");
        EXPECT_FALSE(editor->isValueEdited(TagItems::itemEXIFISO().name))
            << "no number: " << editor->currentValue(TagItems::itemEXIFISO().name).value_or("<none>");
    }
    both.setRawValue(std::nullopt);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(a->currentValue(TagItems::itemEXIFImageDescription().name), "Harbour") << "no text restores";

    // With one file and one tag there is exactly one value, so cut may take it. It fills the
    // pasteboard at once, but the tag becomes empty only after the task has run, hence the wait
    // before each reading.
    const EditorEditionCache one(valueSet({a}, {TagItems::itemEXIFImageDescription()}));
    EXPECT_TRUE(one.cutValues());
    EXPECT_EQ(TagPasteboard::shared().readStringValueFromPasteboard(), "Harbour");
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(a->currentValue(TagItems::itemEXIFImageDescription().name), "");
    EXPECT_TRUE(one.pasteValues());
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(a->currentValue(TagItems::itemEXIFImageDescription().name), "Harbour");
}

// An exposure time of 1/3 has no exact decimal form, so a paste that went through a number could
// change it. The test compares the pasted value with the source twice, as an edit and again after
// saving.
TEST_F(EditorEditionCacheTest, APastedNumberIsSavedAsTheCopiedTextAndConvertedOnlyWhereItMustBe) {
    const auto a = file("a.jpg", {"-EXIF:ExposureTime=1/3", "-EXIF:FNumber=2.8"});
    const auto b = file("b.jpg", {});
    for (const auto& item : {TagItems::itemEXIFExposureTime(), TagItems::itemEXIFFNumber()}) {
        EXPECT_TRUE(EditorEditionCache(valueSet({a}, {item})).copyValues());
        // Both caches are temporaries that are gone at the end of their statement, so the paste
        // has to finish without them while the test waits.
        EXPECT_TRUE(EditorEditionCache(valueSet({b}, {item})).pasteValues());
        ASSERT_TRUE(testsupport::waitForTasksIdle());
        EXPECT_EQ(b->currentValue(item.name), a->currentValue(item.name)) << item.name.rawValue();
    }
    save({b});
    EXPECT_EQ(stored(b, "EXIF:ExposureTime"), stored(a, "EXIF:ExposureTime"));
    EXPECT_EQ(stored(b, "EXIF:FNumber"), "2.8");

    // "2.8" was pasted as it stood, but "2,8" is no number to the tag until it is converted, and
    // the converted text carries eight decimals.
    TagPasteboard::shared().writeStringValueToPasteboard("2,8");
    EXPECT_TRUE(EditorEditionCache(valueSet({b}, {TagItems::itemEXIFFNumber()})).pasteValues());
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(b->currentValue(TagItems::itemEXIFFNumber().name), "2.80000000") << "a comma needs the converter";
}

PresetItem::EntryPointer entry(const TagName& name, PresetEdition edition) {
    return std::make_shared<const PresetItem::Entry>(name, std::move(edition));
}

PresetEdition action(Action action) {
    return PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(action));
}

TEST(PresetEditionCacheTest, TheOpeningStepFollowsTheEntry) {
    // Row 0 has an action without settings, row 1 a value that can be edited, and row 2 a tag that
    // the catalogue does not know. They open on the action list, the action's settings and the tag
    // list in that order; no row at all means a new entry, which begins with its tag.
    const auto preset = std::make_shared<PresetItem>(
        "Trip", "",
        PresetItem::Entries{entry(TagItems::itemEXIFArtist().name, action(Action::uppercaseText)),
                            entry(TagItems::itemEXIFArtist().name, PresetEdition::useCustomValue({"x", {}})),
                            entry(TagName("EXIF", "NoSuchTag"), action(Action::uppercaseText))});
    const struct {
        std::optional<std::size_t> row;
        PresetEditionCache::Step step;
    } cases[] = {{std::nullopt, PresetEditionCache::Step::tagSelection},
                 {0, PresetEditionCache::Step::actionSelection},
                 {1, PresetEditionCache::Step::actionEdition},
                 {2, PresetEditionCache::Step::tagSelection}};
    for (const auto& test : cases)
        EXPECT_EQ(PresetEditionCache(preset, test.row).initialEditionStepp(), test.step)
            << (test.row ? std::to_string(*test.row) : "new");
    // Only the tag is lost for an unknown name. The stored action is still loaded, so choosing a
    // tag is enough to complete the entry.
    const PresetEditionCache lost(preset, 2);
    EXPECT_FALSE(lost.canSaveEdition()) << "a tag must be chosen first";
    EXPECT_EQ(lost.flatEdition, FlatPresetEdition::uppercaseText);
    EXPECT_EQ(lost.customActionSettings, PresetEdition::UseCustomActionSettings(Action::uppercaseText));
}

TEST(PresetEditionCacheTest, SavingReplacesInPlaceOrAppendsAndNeedsTheSettings) {
    PresetItem::Entries entries;
    for (const auto& item : {TagItems::itemEXIFArtist(), TagItems::itemEXIFCopyright(), TagItems::itemEXIFMake(),
                             TagItems::itemEXIFModel(), TagItems::itemEXIFSoftware()})
        entries.push_back(entry(item.name, PresetEdition::keepCurrentValue()));
    const auto preset = std::make_shared<PresetItem>("Trip", "", entries);

    // Row 2 is the Make entry. Search and replace without settings yields no edition, so saving
    // leaves the list alone; lowercase needs no settings, so the same cache can then save over row
    // 2 and the count stays at five.
    PresetEditionCache edited(preset, 2);
    edited.flatEdition = FlatPresetEdition::searchAndReplace;
    EXPECT_EQ(edited.makePresetEdition(), std::nullopt);
    edited.saveEdition();
    EXPECT_EQ(preset->entries(), entries) << "no settings, no change";
    edited.flatEdition = FlatPresetEdition::lowercaseText;
    edited.saveEdition();
    ASSERT_EQ(preset->entries().size(), 5u);
    // The entries are compared by content, since the expected one is a new object with a pointer
    // of its own.
    EXPECT_EQ(*preset->entries()[2], *entry(TagItems::itemEXIFMake().name, action(Action::lowercaseText)));

    // Without a row there is nothing to delete, and saving adds to the end: five entries become
    // six, with the new one at index 5. The edition was never set, so the one a new cache starts
    // with must be complete without settings.
    PresetEditionCache fresh(preset, std::nullopt);
    fresh.deleteEdition();
    EXPECT_EQ(preset->entries().size(), 5u);
    fresh.tagItem = TagItems::itemEXIFImageDescription();
    fresh.saveEdition();
    ASSERT_EQ(preset->entries().size(), 6u);
    EXPECT_EQ(preset->entries()[5]->tagName(), TagItems::itemEXIFImageDescription().name);
}

TEST(ValueSetTitles, OneTagByNameSeveralByNumber) {
    TagValueTableValueSet set;
    EXPECT_EQ(valueSetDescription(set), "These 0 tags cannot be edited");
    set.canBeEdited = true;
    EXPECT_EQ(valueSetDescription(set), "Edit 0 tags");
    set.tagItems = {TagItems::itemEXIFArtist()};
    EXPECT_EQ(valueSetDescription(set), "Edit EXIF:Artist");

    // A removal holds no values, so setting an hour on it changes nothing and its values pointer
    // stays null.
    auto remove = DateEdition::remove();
    DateValues hour;
    hour.hour = 1;
    setValues(remove, hour);
    EXPECT_EQ(remove, DateEdition::remove());
    EXPECT_EQ(remove.values(), nullptr);
    // isSame looks at the kind of edition only: two shifts match although one has an hour and the
    // other is empty, while restore and remove differ.
    EXPECT_TRUE(isSame(DateEdition::shift(hour), DateEdition::shift({})));
    EXPECT_FALSE(isSame(DateEdition::restore(), DateEdition::remove()));
    EXPECT_EQ(withValues(DateEdition::update({}), hour), DateEdition::update(hour));
    EXPECT_EQ(localizedTitle(DateEdition::shift({})), "Shift");
    EXPECT_TRUE(isShift(DateEdition::shift({})));
    EXPECT_FALSE(isUpdate(DateEdition::shift({})));
}

} // namespace
