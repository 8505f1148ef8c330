#include "TableFixtures.hpp"

#include "Platform/ManualMainQueue.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

using namespace tabletest;
using RowValue = TagValueTable::RowValue;
using ValueSet = TagValueTable::ValueSet;

namespace {

const TagItem& artist = TagItems::itemEXIFArtist();
const TagItem& copyright = TagItems::itemEXIFCopyright();

} // namespace

TEST(TagValueTableRowValue, MergesTheEditorsValues) {
    struct Case {
        const char* what;
        std::vector<std::optional<std::string>> values;
        MultiValuedString expected;
    };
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
        for (const auto& value : testCase.values)
            editors.push_back(value ? editor("a.jpg", {{artist.name, *value}}) : editor("a.jpg", {}));
        const RowValue row(editors, artist);
        EXPECT_EQ(row.string, testCase.expected) << testCase.what;
        EXPECT_FALSE(row.isEdited) << testCase.what;
        EXPECT_FALSE(row.objectValue.has_value());
    }
}

TEST(TagValueTableRowValue, EditStateAndSupport) {
    platform::ManualMainQueue mainQueue; // takes the edition announcements
    const RowValue empty({}, artist);
    EXPECT_TRUE(empty.canBeEdited) << "no editor refuses";
    EXPECT_TRUE(empty.isSupported);
    EXPECT_FALSE(RowValue({}, TagItems::itemEXIFColorMap()).isSupported) << "a binary tag";

    const auto edited = editor("a.jpg", {{artist.name, "me"}});
    edited->setValue("you", artist.name);
    const RowValue row({edited, editor("b.jpg", {})}, artist);
    EXPECT_TRUE(row.isEdited);
    EXPECT_TRUE(row.canBeEdited);
    EXPECT_EQ(row.string, MultiValuedString::multiple({"", "you"}));
    EXPECT_FALSE(RowValue({edited, editor("c.mp3", {})}, artist).canBeEdited) << "an MP3 file has no EXIF";
}

TEST(TagValueTableValueSet, MergesEveryTagOfEveryEditor) {
    platform::ManualMainQueue mainQueue; // takes the edition announcements
    const auto first = editor("a.jpg", {{artist.name, "me"}, {copyright.name, "me"}});
    const auto second = editor("b.jpg", {{artist.name, "me"}, {copyright.name, "me"}});
    const ValueSet agreeing({first, second}, {artist, copyright});
    EXPECT_EQ(agreeing.string, MultiValuedString::single("me")) << "tags that agree show one value";
    EXPECT_FALSE(agreeing.isEdited);
    EXPECT_TRUE(agreeing.canBeEdited);

    second->setValue("you", copyright.name);
    const ValueSet differing({first, second}, {artist, copyright});
    EXPECT_EQ(differing.string, MultiValuedString::multiple({"me", "you"}));
    EXPECT_TRUE(differing.isEdited);
    EXPECT_FALSE(ValueSet({first, editor("c.mp3", {})}, {artist, copyright}).canBeEdited);
}

TEST(TagValueTableValueSet, EmptySides) {
    const ValueSet none;
    EXPECT_EQ(none.string, MultiValuedString::none());
    EXPECT_FALSE(none.isEdited);
    EXPECT_FALSE(none.canBeEdited);
    EXPECT_TRUE(none.isSupported);
    EXPECT_TRUE(none.filteredChoices.empty());
    EXPECT_FALSE(ValueSet({}, {artist}).canBeEdited) << "tags but no editors";
    const ValueSet noTags({editor("a.jpg", {})}, {});
    EXPECT_TRUE(noTags.canBeEdited);
    EXPECT_TRUE(noTags.isSupported);
    EXPECT_FALSE(ValueSet({}, {artist, TagItems::itemEXIFColorMap()}).isSupported);
}

TEST(TagValueTableValueSet, ChoicesAreThoseEveryTagOffersInTheFirstTagsOrder) {
    const auto flash = item("B", "Flash", "Flash", {"1", "0"}, {"On", "Off"});
    const auto mode = item("C", "Mode", "Mode", {"0", "1", "2"}, {"Off", "On", "Auto"});
    const auto plain = item("D", "Plain", "Plain");
    using Choices = std::vector<TagItem::FilteredChoice>;
    EXPECT_EQ(ValueSet({}, {mode, flash}).filteredChoices, (Choices{{"1", "On"}, {"0", "Off"}}))
        << "the tag that sorts first by stream gives the order, whatever the given order";
    EXPECT_TRUE(ValueSet({}, {mode, flash, plain}).filteredChoices.empty()) << "a tag without choices";
    const auto relabelled = item("A", "Flash", "Flash", {"1", "0"}, {"Yes", "Off"});
    EXPECT_EQ(ValueSet({}, {flash, relabelled}).filteredChoices, (Choices{{"0", "Off"}}))
        << "a choice counts with its label";
}

TEST(TagValueTableValueSet, EqualityIgnoresTheChoicesAndKeepsTheOrder) {
    const auto flash = item("B", "Flash", "Flash", {"1", "0"}, {"On", "Off"});
    auto sameName = item("B", "Flash", "Flash");
    const auto one = editor("a.jpg", {});
    EXPECT_EQ(ValueSet({one}, {flash}), ValueSet({one}, {sameName}));
    EXPECT_NE(ValueSet({one}, {artist, copyright}), ValueSet({one}, {copyright, artist}));
    EXPECT_NE(ValueSet({one}, {artist}), ValueSet({editor("a.jpg", {})}, {artist})) << "editors by identity";
}
