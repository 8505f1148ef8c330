#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/MinoltaItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PentaxItems.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

/// An item of a stream that has no localisation table, so every lookup yields its key.
TagItem untranslated(std::string key, std::vector<std::string> choices = {}) {
    return TagItem(3, TagName("NoTable", std::move(key)), TagType::int16u, std::move(choices), 0, false, true, false,
                   false, false, "NoTable");
}

} // namespace

TEST(TagItem, StoresItsArgumentsAndDerivesItsTexts) {
    const TagItem item(7, TagName("NoTable", "Opto-Electric"), TagType::rational64u, {"1", "", "1"}, 4, true, true,
                       false, true, false, "NoTable");
    EXPECT_EQ(item.index, 7);
    EXPECT_EQ(item.type, TagType::rational64u);
    EXPECT_EQ(item.count, 4);
    EXPECT_TRUE(item.isList);
    EXPECT_TRUE(item.isWritable);
    EXPECT_FALSE(item.isFlatten);
    EXPECT_TRUE(item.isBinary);
    EXPECT_FALSE(item.isUnsafe);
    EXPECT_EQ(item.tableName, "NoTable");
    EXPECT_EQ(item.choices, (std::vector<std::string>{"1", "", "1"}));
    EXPECT_EQ(item.stream().rawValue, "NoTable");
    EXPECT_EQ(item.key().rawValue, "Opto-Electric");
    EXPECT_EQ(item.constantName(), "itemNoTableOpto_Electric");
    EXPECT_EQ(item.localizedKey(), "NoTable:Opto-Electric");
    EXPECT_EQ(item.localizedChoices(), (std::vector<std::string>{"NoTable:Opto-Electric:1",
                                                                 "NoTable:Opto-Electric:", "NoTable:Opto-Electric:1"}));
    EXPECT_EQ(item.displayName(), "NoTable NoTable:Opto-Electric");
    EXPECT_EQ(item.localizedDescription(), "NoTable:Opto-Electric (NoTable:Opto-Electric)");
    EXPECT_EQ(item.description(), "TagItem<NoTable:Opto-Electric>");
    EXPECT_EQ(TagItems::itemIPTCSub_location().constantName(), "itemIPTCSub_location");
}

TEST(TagItem, TheDisplayNameNamesTheStreamOnce) {
    const struct {
        const char* stream;
        const char* description;
        const char* shown;
    } cases[] = {
        {"EXIF", "Color Space", "EXIF Color Space"},
        {"File", "File Modification Date/Time", "File Modification Date/Time"},
        {"Canon", "Canon Image Size", "Canon Image Size"},
        {"ZIP", "Zip CRC", "Zip CRC"},
        {"XMP", "XMP", "XMP"},
        // A word that only starts with the stream's text, another language's description, a key as its own text.
        {"File", "Filename Charset", "File Filename Charset"},
        {"File", "Date de modification du fichier", "File Date de modification du fichier"},
        {"NoTable", "NoTable:Opto-Electric", "NoTable NoTable:Opto-Electric"},
    };
    for (const auto& example : cases)
        EXPECT_EQ(TagItem::displayName(TagStream(example.stream), example.description), example.shown)
            << example.description;
}

TEST(TagItem, IndexOfChoice) {
    const auto& lens = TagItems::itemMinoltaLensType();
    const auto& picture = TagItems::itemPentaxPictureMode();
    const auto& advised = TagItems::itemIPTCActionAdvised();
    const auto position = [](const TagItem& item, const std::string& text) {
        const auto found = std::find(item.choices.begin(), item.choices.end(), text);
        EXPECT_NE(found, item.choices.end()) << text;
        return std::optional<std::size_t>(found - item.choices.begin());
    };
    ASSERT_EQ(std::count(picture.choices.begin(), picture.choices.end(), "0 1 5"), 0);
    ASSERT_EQ(std::count(lens.choices.begin(), lens.choices.end(), "24.9"), 0);

    EXPECT_EQ(lens.indexOfChoice("24.9"), position(lens, "24"));
    EXPECT_EQ(lens.indexOfChoice("24.6"), position(lens, "24.6"));
    EXPECT_EQ(picture.indexOfChoice("0 1 5"), position(picture, "0 1"));
    // Cut at blanks first: "24 7.5" finds "24" through the blank, before "24 7" could be tried at the point.
    EXPECT_EQ(lens.indexOfChoice("24 7.5"), position(lens, "24"));
    EXPECT_EQ(lens.indexOfChoice("24,3"), position(lens, "24"));
    EXPECT_FALSE(lens.indexOfChoice("x24"));
    EXPECT_EQ(advised.indexOfChoice(""), 4u);
    EXPECT_EQ(advised.indexOfChoice("02"), 1u);
    EXPECT_FALSE(lens.indexOfChoice(""));

    const auto items = untranslated("K", {"7", "", "7", "1.5"});
    EXPECT_EQ(items.indexOfChoice("7"), 0u);
    // A leading separator cuts off an empty first part, which matches the empty choice.
    EXPECT_EQ(items.indexOfChoice(".9"), 1u);
    EXPECT_EQ(items.indexOfChoice("1.5.3"), 3u);
    EXPECT_EQ(items.indexOfChoice("1..5"), std::nullopt);
    EXPECT_EQ(untranslated("K").indexOfChoice("7"), std::nullopt);
    EXPECT_EQ(untranslated("K").indexOfChoice(""), std::nullopt);
}

TEST(TagItem, FilteredChoicesPairEachChoiceWithItsLabel) {
    const auto item = untranslated("K", {"1", ""});
    EXPECT_EQ(item.makeFilteredChoices(),
              (std::vector<TagItem::FilteredChoice>{{"1", "NoTable:K:1"}, {"", "NoTable:K:"}}));
    EXPECT_TRUE(untranslated("K").makeFilteredChoices().empty());
    EXPECT_TRUE(untranslated("K").localizedChoices().empty());

    const TagItem shortLabels(3, TagName("NoTable", "K"), TagType::int16u, {"1", "2"}, 0, false, true, false, false,
                              false, "NoTable", "K", {"NoTable:K:1"});
    EXPECT_EQ(shortLabels.makeFilteredChoices(),
              (std::vector<TagItem::FilteredChoice>{{"1", "NoTable:K:1"}, {"2", "2"}}));
}

TEST(TagItem, EqualityHashAndOrderGoByName) {
    const TagItem a(1, TagName("NoTable", "K"), TagType::string, {}, 0, false, false, false, false, false, "NoTable");
    const TagItem b(9, TagName("NoTable", "K"), TagType::int8u, {"1"}, 3, true, true, true, true, true, "Other");
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<TagItem>{}(a), std::hash<TagItem>{}(b));
    EXPECT_EQ(std::hash<TagItem>{}(a), std::hash<TagName>{}(a.name));
    EXPECT_EQ(std::unordered_set<TagItem>{a}.count(b), 1u);
    EXPECT_FALSE(a < b);
    EXPECT_LE(a, b);
    EXPECT_GE(a, b);

    const auto item = [](const char* stream, const char* key) {
        return TagItem(0, TagName(stream, key), TagType::string, {}, 0, false, false, false, false, false, stream);
    };
    EXPECT_LT(item("EXIF", "ZZZ"), item("File", "AAA"));
    EXPECT_LT(item("EXIF", "CFALayout"), item("EXIF", "CacheVersion"));
    EXPECT_LT(item("SR2", "Z"), item("SRF#", "A"));
    EXPECT_GT(item("SRF#", "A"), item("SR2", "Z"));
}
