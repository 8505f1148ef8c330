/*
 * Drives the sheet that adds or edits one entry of a preset, through its real buttons, lists and
 * text fields. A test puts entries into the preset, opens the sheet on a row or on none, and moves
 * between the tag, action and settings steps with Continue and Go Back. What is chosen collects in
 * the sheet's cache, and the preset is read again after the sheet has ended. The tag lists search
 * in the background, so a test waits for the search before it reads or selects rows.
 */
#include "WizardFixture.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/PresetsKeywords/PresetEditEditionWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepCopyOtherValueViewController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepEditCurrentValueViewController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepSearchAndReplaceViewController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepSelectActionViewController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepSelectTagsViewController.hpp"
#include "Lumora/SharedViews/PlaceholderTextView.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/TagInspector/PickerNameTableCellView.hpp"
#include "Lumora/ValueEditors/TextEditionViewController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <iostream>

namespace {

using PresetStep = PresetEditionCache::Step;
using Action = PresetEdition::UseCustomActionSettings::Action;

// Holds a fresh preset and sheet for each test. The preset begins with one Artist entry at index
// 0, so entries inserted at 1 follow it, and a change to the wrong row shows up there.
class PresetEntrySheet : public wizard::WizardTest {
protected:
    // The cache must be set before the sheet is presented, because it decides which step is shown
    // first. No row stands for a new entry.
    void open(std::optional<std::size_t> row) {
        sheet->setCache(PresetEditionCache(preset, row));
        present(sheet);
    }
    // Null when another step is on screen, which is why callers check the result before using it.
    template <class Step> std::shared_ptr<Step> shown() const {
        return std::dynamic_pointer_cast<Step>(sheet->currentViewController());
    }
    // Empty when no step is shown, so comparing it with a step fails cleanly instead of reading a
    // null controller.
    std::optional<PresetStep> step() const {
        return sheet->currentViewController() ? sheet->currentViewController()->currentPresetEditionStep()
                                              : std::nullopt;
    }
    /// Waits for the tag step's search and picks the tag's row.
    void pickTag(const TagItem& item) {
        const auto tags = shown<PresetEditStepSelectTagsViewController>();
        ASSERT_NE(tags, nullptr);
        const auto& list = *tags->tagList();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !list.searchEngine().isSearching(); }));
        const auto& found = list.searchEngine().foundTagItems();
        const auto at = std::find(found.begin(), found.end(), item);
        ASSERT_NE(at, found.end());
        // The table shows the found tags in their order, so the position in the result is also the
        // row number.
        selectOnlyRows(*list.tableView(), {static_cast<std::size_t>(at - found.begin())});
    }
    static PresetItem::EntryPointer entry(const TagItem& item, PresetEdition edition) {
        return std::make_shared<const PresetItem::Entry>(item.name, std::move(edition));
    }

    std::shared_ptr<PresetItem> preset = std::make_shared<PresetItem>(
        "Trip", "", PresetItem::Entries{entry(TagItems::itemEXIFArtist(), PresetEdition::keepCurrentValue())});
    std::shared_ptr<PresetEditEditionWindowController> sheet = std::make_shared<PresetEditEditionWindowController>();
};

TEST_F(PresetEntrySheet, ANewEntryPicksItsTagThenUppercaseAndSaveAppendsIt) {
    // The times are printed for information and no limit is set on them. The first one starts
    // before the sheet opens, so it includes building the window as well as the search.
    const auto started = std::chrono::steady_clock::now();
    open(std::nullopt);
    ASSERT_EQ(step(), PresetStep::tagSelection);
    const auto tags = shown<PresetEditStepSelectTagsViewController>();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !tags->tagList()->searchEngine().isSearching(); }));
    const auto searched = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Every tag but those that describe a file's own picture, which a preset applied to other files never sets.
    const auto& listed = tags->tagList()->searchEngine().foundTagItems();
    const auto own = std::count_if(TagItem::allCases().begin(), TagItem::allCases().end(),
                                   [](const TagItem& item) { return describesOwnPicture(item.name); });
    // Guards the next check: if no tag counted as describing its own picture, an unfiltered list
    // would have the expected size too.
    EXPECT_GT(own, 0);
    EXPECT_EQ(listed.size(), TagItem::allCases().size() - static_cast<std::size_t>(own));
    for (const auto& item : {TagItems::itemEXIFImageWidth(), TagItems::itemEXIFCompression()})
        EXPECT_EQ(std::find(listed.begin(), listed.end(), item), listed.end()) << item.name.rawValue();
    const auto typed = std::chrono::steady_clock::now();
    // Setting the text from code is followed by an explicit call to start the search. Two words
    // must cut the whole catalogue down to fewer than a hundred tags.
    tags->tagList()->searchField()->setText("date original");
    tags->tagList()->searchTagItems();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !tags->tagList()->searchEngine().isSearching(); }));
    const auto words = std::chrono::duration<double>(std::chrono::steady_clock::now() - typed).count();
    std::cout << "whole catalogue listed in " << searched << " s, searched for two words in " << words << " s"
              << std::endl;
    EXPECT_LT(tags->tagList()->searchEngine().foundTagItems().size(), 100u);
    // The full list has to come back before a tag is picked, because the image description need
    // not be among the results for "date original".
    tags->tagList()->searchField()->setText("");
    tags->tagList()->searchTagItems();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !tags->tagList()->searchEngine().isSearching(); }));
    EXPECT_TRUE(tags->tagList()->progressIndicator()->isHidden());
    EXPECT_FALSE(sheet->continueButton()->isEnabled()) << "no tag yet";
    EXPECT_FALSE(sheet->goBackButton()->isEnabled());
    EXPECT_FALSE(sheet->deleteButton()->isEnabled()) << "a new entry";

    pickTag(TagItems::itemEXIFImageDescription());
    EXPECT_TRUE(sheet->continueButton()->isEnabled());
    EXPECT_EQ(sheet->cache().tagItem, TagItems::itemEXIFImageDescription());
    picture(*sheet->window(), "preset-select-tags");
    QTest::mouseClick(sheet->continueButton(), Qt::LeftButton);
    ASSERT_EQ(step(), PresetStep::actionSelection);
    const auto actions = shown<PresetEditStepSelectActionViewController>();
    EXPECT_EQ(actions->presetEditions().size(), 10u) << "a text: all but the sorts";
    EXPECT_EQ(actions->flatPresetEdition(), FlatPresetEdition::keepCurrentValue);
    // The button's title follows the selected action. Uppercase has no settings and can be saved
    // from here, while search and replace leads to one more step. Selecting uppercase again shows
    // that the title changes back.
    ASSERT_TRUE(selectRow(*actions->tableView(), localizedDescription(FlatPresetEdition::uppercaseText)));
    EXPECT_EQ(sheet->continueButton()->text(), "Save");
    ASSERT_TRUE(selectRow(*actions->tableView(), localizedDescription(FlatPresetEdition::searchAndReplace)));
    EXPECT_EQ(sheet->continueButton()->text(), "Continue");
    ASSERT_TRUE(selectRow(*actions->tableView(), localizedDescription(FlatPresetEdition::uppercaseText)));
    picture(*sheet->window(), "preset-select-action");
    QTest::mouseClick(sheet->continueButton(), Qt::LeftButton);
    // The sheet ends with 1 after a save or a deletion and with 0 after Cancel.
    EXPECT_EQ(waitForEnd(), 1);
    const auto entries = preset->entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(*entries[1],
              *entry(TagItems::itemEXIFImageDescription(),
                     PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(Action::uppercaseText))));
}

TEST_F(PresetEntrySheet, ASearchAndReplaceEntryOpensOnItsSettingsAndSavesInPlace) {
    PresetEdition::SearchAndReplaceSettings stored("old", "new");
    stored.ignoreCase = true;
    preset->insertEntries({entry(TagItems::itemEXIFImageDescription(), PresetEdition::searchAndReplace(stored)),
                           entry(TagItems::itemEXIFCopyright(), PresetEdition::keepCurrentValue())},
                          1);
    open(1);
    ASSERT_EQ(step(), PresetStep::actionEdition);
    const auto settings = shown<PresetEditStepSearchAndReplaceViewController>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->findTextField()->text(), "old");
    EXPECT_EQ(settings->replaceTextField()->text(), "new");
    EXPECT_TRUE(settings->ignoreCaseButton()->isChecked());
    EXPECT_FALSE(settings->useRegexButton()->isChecked());
    EXPECT_EQ(sheet->continueButton()->text(), "Save");
    settings->useRegexButton()->click();
    EXPECT_TRUE(sheet->cache().searchAndReplaceSettings->useRegex) << "written into the cache at once";
    picture(*sheet->window(), "preset-search-and-replace");
    testsupport::retype(*settings->replaceTextField(), "newer");
    QTest::mouseClick(sheet->continueButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 1);
    const auto entries = preset->entries();
    ASSERT_EQ(entries.size(), 3u);
    // The expected settings are the stored ones with just the two changes made in the sheet, so
    // the comparison also proves that ignoreCase and the search text came through untouched.
    stored.value = "newer";
    stored.useRegex = true;
    EXPECT_EQ(*entries[1], *entry(TagItems::itemEXIFImageDescription(), PresetEdition::searchAndReplace(stored)));
    EXPECT_EQ(entries[2]->tagName(), TagItems::itemEXIFCopyright().name);
}

// A yes or no tag has no text to search in, so picking one must drop the action. Picking a text
// tag afterwards does not bring it back: the edition stays on keep, although the old settings are
// still in the cache.
TEST_F(PresetEntrySheet, ChoosingAYesOrNoTagTurnsSearchAndReplaceIntoKeep) {
    const TagItem* boolean = TagItem::item(TagName("XMP", "AlreadyApplied"));
    ASSERT_NE(boolean, nullptr);
    preset->insertEntries({entry(TagItems::itemEXIFImageDescription(), PresetEdition::searchAndReplace({"a", "b"}))},
                          1);
    open(1);
    // The entry opens on its settings, the last of three steps, so it takes two steps back to
    // reach the tag list.
    QTest::mouseClick(sheet->goBackButton(), Qt::LeftButton);
    ASSERT_EQ(step(), PresetStep::actionSelection);
    QTest::mouseClick(sheet->goBackButton(), Qt::LeftButton);
    ASSERT_EQ(step(), PresetStep::tagSelection);
    pickTag(*boolean);
    EXPECT_EQ(sheet->cache().flatEdition, FlatPresetEdition::keepCurrentValue);
    EXPECT_TRUE(sheet->cache().searchAndReplaceSettings) << "the settings stay";
    pickTag(TagItems::itemEXIFCopyright());
    EXPECT_EQ(sheet->cache().flatEdition, FlatPresetEdition::keepCurrentValue);
}

// Uppercase has no settings step, so this entry opens on the action list, where Delete is
// disabled. One step back enables it, and deleting ends the sheet with only the Artist entry left.
TEST_F(PresetEntrySheet, DeleteIsOfferedOnTheTagStepOfAnExistingEntry) {
    preset->insertEntries(
        {entry(TagItems::itemEXIFImageDescription(),
               PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(Action::uppercaseText)))},
        1);
    open(1);
    ASSERT_EQ(step(), PresetStep::actionSelection);
    EXPECT_EQ(sheet->continueButton()->text(), "Save");
    EXPECT_TRUE(sheet->goBackButton()->isEnabled());
    EXPECT_FALSE(sheet->deleteButton()->isEnabled());
    const auto actions = shown<PresetEditStepSelectActionViewController>();
    EXPECT_EQ(actions->flatPresetEdition(), FlatPresetEdition::uppercaseText);
    QTest::mouseClick(sheet->goBackButton(), Qt::LeftButton);
    ASSERT_EQ(step(), PresetStep::tagSelection);
    EXPECT_TRUE(sheet->deleteButton()->isEnabled());
    QTest::mouseClick(sheet->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 1);
    ASSERT_EQ(preset->entries().size(), 1u);
    EXPECT_EQ(preset->entries()[0]->tagName(), TagItems::itemEXIFArtist().name);
}

TEST_F(PresetEntrySheet, CustomValueAndCopySettingsOpenFromTheirEntries) {
    preset->insertEntries(
        {entry(TagItems::itemEXIFImageDescription(),
               PresetEdition::useCustomValue({"Port", PresetEdition::UseCustomValueSettings::Insertion::append})),
         entry(TagItems::itemEXIFOrientation(),
               PresetEdition::copyTagValue(
                   {TagItems::itemEXIFMake().name, PresetEdition::CopyTagValueSettings::Insertion::replace}))},
        1);
    // After the insertion, row 1 is the custom value and row 2 the copied tag. Each is opened in
    // turn, the first saved without a change and the second cancelled.
    open(1);
    const auto custom = shown<PresetEditStepEditCurrentValueViewController>();
    ASSERT_NE(custom, nullptr);
    EXPECT_FALSE(custom->insertionPopUpButton()->isHidden()) << "a text may go before or after";
    // Index 2 of the pop-up is the append choice that the entry was stored with.
    EXPECT_EQ(custom->insertionPopUpButton()->currentIndex(), 2);
    EXPECT_EQ(custom->editionViewController()->getEditedStringValue(), "Port");
    picture(*sheet->window(), "preset-custom-value");
    QTest::mouseClick(sheet->continueButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 1);
    EXPECT_EQ(preset->entries()[1]->edition(),
              PresetEdition::useCustomValue({"Port", PresetEdition::UseCustomValueSettings::Insertion::append}));

    // The code still holds the first sheet's 1. It is cleared, and a new sheet made, so that the
    // next wait reports how the second sheet ended.
    code.reset();
    sheet = std::make_shared<PresetEditEditionWindowController>();
    open(2);
    const auto copy = shown<PresetEditStepCopyOtherValueViewController>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->allInsertions().size(), 1u) << "a choice tag: replace only";
    // The source tag can be selected only once the list has been filled, so the selection is read
    // after the search. It must be exactly one row, the Make tag named in the entry.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !copy->tagList()->searchEngine().isSearching(); }));
    const auto rows = selectedRows(*copy->tagList()->tableView());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(copy->tagList()->searchEngine().foundTagItems()[*rows.begin()], TagItems::itemEXIFMake());
    picture(*sheet->window(), "preset-copy-value");
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 0);
    EXPECT_EQ(preset->entries().size(), 3u);
}

} // namespace

namespace {

// A custom value that its tag would read as another value is not saved: applied later, it would change nothing.
TEST_F(PresetEntrySheet, ACustomValueTheTagWouldReadAsAnotherValueIsNotSaved) {
    // Four numbers are a complete lens description, so the stored value is valid and Continue is
    // enabled when the sheet opens.
    const PresetEdition::UseCustomValueSettings lens("18 55 3.5 5.6",
                                                     PresetEdition::UseCustomValueSettings::Insertion::replace);
    preset->insertEntries({entry(TagItems::itemEXIFLensInfo(), PresetEdition::useCustomValue(lens))}, 1);
    open(1);
    const auto custom = shown<PresetEditStepEditCurrentValueViewController>();
    ASSERT_NE(custom, nullptr);
    const auto text = std::dynamic_pointer_cast<TextEditionViewController>(custom->editionViewController());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(sheet->continueButton()->isEnabled());
    // Selecting everything first makes the typed text replace the old value. The new text lacks
    // the fourth number and writes the aperture as "f/3.5", so the refusal appears and Continue is
    // disabled.
    text->customValueTextView()->selectAll();
    QTest::keyClicks(text->customValueTextView(), "18 55 f/3.5");
    EXPECT_FALSE(text->refusalLabel()->isHidden());
    EXPECT_FALSE(sheet->continueButton()->isEnabled()) << "nothing enabled does nothing";
    // Calls the action directly, since a disabled button would swallow a click. The refusal must
    // hold here too: the sheet has not ended and the entry keeps its first value.
    sheet->continueEditionAction();
    testsupport::pumpEvents();
    EXPECT_FALSE(code);
    EXPECT_EQ(preset->entries()[1]->edition(), PresetEdition::useCustomValue(lens));

    // A valid text must lift the refusal again without reopening the sheet. "18 55 2.8 4" has all
    // four numbers, so the label hides, Continue works and the new value is saved in the same row.
    text->customValueTextView()->selectAll();
    QTest::keyClicks(text->customValueTextView(), "18 55 2.8 4");
    EXPECT_TRUE(text->refusalLabel()->isHidden());
    EXPECT_TRUE(sheet->continueButton()->isEnabled());
    QTest::mouseClick(sheet->continueButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 1);
    EXPECT_EQ(
        preset->entries()[1]->edition(),
        PresetEdition::useCustomValue({"18 55 2.8 4", PresetEdition::UseCustomValueSettings::Insertion::replace}));
}

} // namespace
