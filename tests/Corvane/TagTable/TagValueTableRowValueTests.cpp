/*
 * Checks how values from several editors and tags are merged into what the table displays. A row
 * merges one tag over a list of editors, while a value set merges several tags over the same list
 * and also works out the choices they share. Both report whether something was edited, whether
 * editing is possible and whether the tags are supported, but they differ on empty input. Rows can
 * be built singly or in one batch, and the two ways must give equal results.
 */
#include "TableFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/CGTagEditor.hpp"
#include "Corvane/TagEditor/EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

using RowValue = TagValueTable::RowValue;
using ValueSet = TagValueTable::ValueSet;

namespace {

using tabletest::artistItem;
using tabletest::copyrightItem;
using tabletest::editor;
using tabletest::item;

} // namespace

TEST(TagValueTableRowValue, MergesTheEditorsValues) {
    struct Case {
        const char* what;
        std::vector<std::optional<std::string>> values;
        MultiValuedString expected;
    };
    // An editor without the tag counts as having an empty text once another editor has a value, so
    // "me" and nothing give two entries. If no editor has a non-empty value, the result is none.
    // The order of the editors does not affect the result.
    const std::vector<Case> cases{
        {"no editors", {}, MultiValuedString::none()},
        {"one value and none", {"me", std::nullopt}, MultiValuedString::multiple({"", "me"})},
        {"the same value twice", {"me", "me"}, MultiValuedString::single("me")},
        {"no value twice", {std::nullopt, std::nullopt}, MultiValuedString::none()},
        {"the empty text and none", {"", std::nullopt}, MultiValuedString::none()},
        {"two values", {"you", "me"}, MultiValuedString::multiple({"me", "you"})},
    };
    for (const auto& testCase : cases) {
        TagEditorList editors;
        // A missing value becomes an editor that does not hold the tag at all, as distinct from
        // one that holds an empty text.
        for (const auto& value : testCase.values)
            editors.push_back(value ? editor("a.jpg", {{artistItem.name, *value}}) : editor("a.jpg", {}));
        const RowValue row(editors, artistItem);
        EXPECT_EQ(row.string, testCase.expected) << testCase.what;
        EXPECT_FALSE(row.isEdited) << testCase.what;
        // No conversion was given, so there is no converted object.
        EXPECT_FALSE(row.objectValue.has_value());
    }
}

TEST(TagValueTableRowValue, EditStateAndSupport) {
    platform::ManualMainQueue mainQueue; // takes the edition announcements
    const RowValue empty({}, artistItem);
    // Having no editors leaves a row editable, whereas a value set without editors is not; see the
    // EmptySides test.
    EXPECT_TRUE(empty.canBeEdited) << "no editor refuses";
    EXPECT_TRUE(empty.isSupported);
    EXPECT_FALSE(RowValue({}, TagItems::itemEXIFColorMap()).isSupported) << "a binary tag";

    const auto edited = editor("a.jpg", {{artistItem.name, "me"}});
    edited->setValue("you", artistItem.name);
    // One edited editor is enough to mark the whole row as edited.
    const RowValue row({edited, editor("b.jpg", {})}, artistItem);
    EXPECT_TRUE(row.isEdited);
    EXPECT_TRUE(row.canBeEdited);
    EXPECT_EQ(row.string, MultiValuedString::multiple({"", "you"}));
    // One editor that cannot take the tag makes the row uneditable for the others as well.
    EXPECT_FALSE(RowValue({edited, editor("c.mp3", {})}, artistItem).canBeEdited) << "an MP3 file has no EXIF";
}

TEST(TagValueTableRowValue, RowsReadTogetherEqualRowsReadOneByOne) {
    platform::ManualMainQueue mainQueue; // takes the edition announcements
    const auto& make = TagItems::itemEXIFMake();
    const auto& title = TagItems::itemXMPTitle();
    const auto& city = TagItems::itemIPTCCity();
    const auto& notWritable = TagItems::itemEXIFThumbnailOffset();
    // Guards the test data: if this tag became writable, the list below would no longer cover the
    // read-only case.
    ASSERT_FALSE(notWritable.isWritable);
    const auto held = editor("a.jpg", {{artistItem.name, "me"}, {make.name, "Maker"}, {title.name, "Title"}});
    // Make now differs from the value the editor was created with, so a batch reading original
    // values instead of current ones would be noticed.
    held->setValue("Other", make.name);
    const auto cleared = editor("b.jpg", {{artistItem.name, "you"}, {city.name, "Paris"}});
    // An emptied value has to read as no value and still count as an edit.
    cleared->setValue("", artistItem.name);
    const auto image = CGTagEditor::make(testsupport::storageWithValues("/nonexistent/c.jpg", {{make.name, "Maker"}}));
    const auto audio = editor("d.mp3", {{title.name, "Song"}});
    const std::vector<TagItem> tagItems{artistItem, make, title, city, notWritable, copyrightItem, artistItem};
    // The lists grow from no editor to a mix of image and audio, and the last one repeats the same
    // editor.
    const std::vector<TagEditorList> lists{
        {}, {held}, {held, cleared}, {held, cleared, image}, {held, cleared, image, audio}, {cleared, cleared}};
    for (const auto& list : lists) {
        const SharedTagEditorList editors(list);
        const auto rows = RowValue::rows(editors, tagItems);
        // The batch returns one row per given tag in the same order, duplicates included. The loop
        // below pairs them by index, so a different size must stop the test.
        ASSERT_EQ(rows.size(), tagItems.size());
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const RowValue one(editors, tagItems[index]);
            const auto& row = rows[index];
            const std::string where = std::to_string(list.size()) + " editors, " + tagItems[index].description();
            EXPECT_EQ(row.tagItem, one.tagItem) << where;
            EXPECT_EQ(row.editors, one.editors) << where;
            EXPECT_EQ(row.string, one.string) << where;
            EXPECT_EQ(row.isEdited, one.isEdited) << where;
            EXPECT_EQ(row.canBeEdited, one.canBeEdited) << where;
            EXPECT_EQ(row.isSupported, one.isSupported) << where;
        }
    }
    // The cases differ where they should.
    const auto rows = RowValue::rows(SharedTagEditorList{held, cleared, image, audio}, tagItems);
    // Equal results alone could also come from rows that are all alike, so the values are pinned
    // too. Artist is "me" in one editor, cleared in another and absent from the rest.
    EXPECT_EQ(rows[0].string, MultiValuedString::multiple({"", "me"}));
    EXPECT_TRUE(rows[0].isEdited);
    // "Other" is the edited value, "Maker" comes from the third editor, and the empty text stands
    // for the two without the tag.
    EXPECT_EQ(rows[1].string, MultiValuedString::multiple({"", "Maker", "Other"}));
    // The audio editor was given a title value, yet it still refuses the edit.
    EXPECT_FALSE(rows[2].canBeEdited) << "an MP3 file has no XMP";
    EXPECT_FALSE(rows[4].canBeEdited);
}

TEST(TagValueTableValueSet, MergesEveryTagOfEveryEditor) {
    platform::ManualMainQueue mainQueue; // takes the edition announcements
    const auto first = editor("a.jpg", {{artistItem.name, "me"}, {copyrightItem.name, "me"}});
    const auto second = editor("b.jpg", {{artistItem.name, "me"}, {copyrightItem.name, "me"}});
    // Two tags over two editors give four values, all "me", which collapse into one.
    const ValueSet agreeing({first, second}, {artistItem, copyrightItem});
    EXPECT_EQ(agreeing.string, MultiValuedString::single("me")) << "tags that agree show one value";
    EXPECT_FALSE(agreeing.isEdited);
    EXPECT_TRUE(agreeing.canBeEdited);

    second->setValue("you", copyrightItem.name);
    // A value set holds what it read when it was built, so a new one is made after the edit. Three
    // values are "me" and one is "you".
    const ValueSet differing({first, second}, {artistItem, copyrightItem});
    EXPECT_EQ(differing.string, MultiValuedString::multiple({"me", "you"}));
    EXPECT_TRUE(differing.isEdited);
    EXPECT_FALSE(ValueSet({first, editor("c.mp3", {})}, {artistItem, copyrightItem}).canBeEdited);
}

TEST(TagValueTableValueSet, EmptySides) {
    const ValueSet none;
    EXPECT_EQ(none.string, MultiValuedString::none());
    EXPECT_FALSE(none.isEdited);
    // With neither editors nor tags there is nothing to edit, although nothing is unsupported
    // either.
    EXPECT_FALSE(none.canBeEdited);
    EXPECT_TRUE(none.isSupported);
    EXPECT_TRUE(none.filteredChoices.empty());
    EXPECT_FALSE(ValueSet({}, {artistItem}).canBeEdited) << "tags but no editors";
    const ValueSet noTags({editor("a.jpg", {})}, {});
    // With an editor present and no tags, no tag stands in the way of editing.
    EXPECT_TRUE(noTags.canBeEdited);
    EXPECT_TRUE(noTags.isSupported);
    // Support depends on the tags and not on the editors: a single binary tag is enough to lose
    // it.
    EXPECT_FALSE(ValueSet({}, {artistItem, TagItems::itemEXIFColorMap()}).isSupported);
}

// A choice is a raw value paired with a label, and it is kept when all the tags offer the same
// pair.
TEST(TagValueTableValueSet, ChoicesAreThoseEveryTagOffersInTheFirstTagsOrder) {
    const auto flash = item("B", "Flash", "Flash", {"1", "0"}, {"On", "Off"});
    const auto mode = item("C", "Mode", "Mode", {"0", "1", "2"}, {"Off", "On", "Auto"});
    const auto plain = item("D", "Plain", "Plain");
    using Choices = std::vector<TagItem::FilteredChoice>;
    // Flash is in stream B and Mode in C, so Flash sets the order, 1 before 0, although Mode is
    // given first. "Auto" is dropped because Flash does not offer it.
    EXPECT_EQ(ValueSet({}, {mode, flash}).filteredChoices, (Choices{{"1", "On"}, {"0", "Off"}}))
        << "the tag that sorts first by stream gives the order, whatever the given order";
    // The tag without choices shares none with the others, which empties the result.
    EXPECT_TRUE(ValueSet({}, {mode, flash, plain}).filteredChoices.empty()) << "a tag without choices";
    // The raw value 1 is "Yes" here but "On" in the other tag, so the pair is not shared and just
    // 0 with "Off" remains.
    const auto relabelled = item("A", "Flash", "Flash", {"1", "0"}, {"Yes", "Off"});
    EXPECT_EQ(ValueSet({}, {flash, relabelled}).filteredChoices, (Choices{{"0", "Off"}}))
        << "a choice counts with its label";
}

TEST(TagValueTableValueSet, EqualityIgnoresTheChoicesAndKeepsTheOrder) {
    const auto flash = item("B", "Flash", "Flash", {"1", "0"}, {"On", "Off"});
    // Has the same tag name as the one above but offers no choices.
    auto sameName = item("B", "Flash", "Flash");
    const auto one = editor("a.jpg", {});
    EXPECT_EQ(ValueSet({one}, {flash}), ValueSet({one}, {sameName}));
    // The same tags in another order make a different value set.
    EXPECT_NE(ValueSet({one}, {artistItem, copyrightItem}), ValueSet({one}, {copyrightItem, artistItem}));
    EXPECT_NE(ValueSet({one}, {artistItem}), ValueSet({editor("a.jpg", {})}, {artistItem})) << "editors by identity";
}
