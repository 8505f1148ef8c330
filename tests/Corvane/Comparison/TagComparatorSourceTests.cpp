/*
 * Checks how a table is turned into the rows, columns and titles of a list, and how a search
 * narrows them. A source takes a table and an optional search text; the rows come from the
 * displayed table, while the column titles keep naming the files even when nothing matches. The
 * later tests go down to single cells and to rangeOf, the text comparison that decides on a match
 * and gives its place in bytes.
 */
#include "Corvane/Kit/Sources/Comparison/TagComparatorSource.hpp"

#include "Corvane/Comparison/ComparisonFixtures.hpp"
#include "Corvane/Support/TestTagNames.hpp"
#include "Support/ScopedICULocale.hpp"

#include <gtest/gtest.h>

namespace {

using comparisontest::provider;

using testtags::artist;
using testtags::model;
using testtags::xmpTitle;

// The values are picked for the searches below: accents in both artists, full-width letters in a
// model that only a.jpg has, and two titles of which one begins with the other.
std::shared_ptr<const TagComparatorTable> twoFiles() {
    return std::make_shared<const TagComparatorTable>(
        std::vector<TagComparatorTable::Provider>{
            provider("a.jpg", {{artist, "Émile"}, {model, "ＸＹＺ"}, {xmpTitle, "Sunset"}}),
            provider("b.jpg", {{artist, "Zoë"}, {xmpTitle, "Sunset at sea"}})},
        true);
}

/// The rows as "# stream" for title rows and the raw key for tag rows.
std::vector<std::string> rows(const TagComparatorSource& source) {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < source.numberOfRows(); ++i) {
        // A row is either a group title or a tag entry. The entry is used unchecked once the group
        // name is null, so a third kind of row would need its own branch here.
        const auto& row = source.dataRow(i);
        if (const auto* name = row.asGroupName())
            result.push_back("# " + name->text());
        else
            result.push_back(row.asGroupEntry()->key.name.key.rawValue);
    }
    return result;
}

} // namespace

TEST(TagComparatorSource, StartsEmpty) {
    const TagComparatorSource source;
    EXPECT_EQ(source.numberOfRows(), 0u);
    EXPECT_EQ(source.numberOfColumns(), 0u);
    EXPECT_EQ(source.title(0), "");
    EXPECT_TRUE(source.isEmpty());
    EXPECT_FALSE(source.displayedTable());
}

// A single file gets the fixed title "Values"; from two files on, the columns carry the file
// names. The tag column comes first, so n files make n + 1 columns, and b.jpg keeps its column
// without having a tag.
TEST(TagComparatorSource, ColumnTitlesNameTheFilesWhenThereAreSeveral) {
    TagComparatorSource source;
    source.setSourceTable(
        std::make_shared<const TagComparatorTable>(std::vector{provider("only.jpg", {{artist, "Ann"}})}, true));
    EXPECT_EQ(source.numberOfColumns(), 2u);
    EXPECT_EQ(source.title(0), "Tags");
    EXPECT_EQ(source.title(1), "Values");

    source.setSourceTable(std::make_shared<const TagComparatorTable>(
        std::vector{provider("a.jpg", {{artist, "A"}}), provider("b.jpg", {}), provider("c.jpg", {{artist, "C"}})},
        true));
    EXPECT_EQ(source.numberOfColumns(), 4u);
    EXPECT_EQ((std::vector{source.title(0), source.title(1), source.title(2), source.title(3)}),
              (std::vector<std::string>{"Tags", "a.jpg", "b.jpg", "c.jpg"}));
}

TEST(TagComparatorSource, ListsATitleRowPerStreamAndItsTags) {
    TagComparatorSource source;
    source.setSourceTable(twoFiles());
    EXPECT_EQ(rows(source), (std::vector<std::string>{"# EXIF", "Artist", "Model", "# XMP", "Title"}));
    EXPECT_FALSE(source.isEmpty());
    // Without a search the displayed table is the source table, with no filtered one in its place.
    EXPECT_EQ(source.displayedTable(), source.sourceTable());
}

TEST(TagComparatorSource, SearchKeepsMatchingTagsWithAllTheirValues) {
    struct Case {
        std::string search;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {"CAMERA", {"# EXIF", "Model"}}, // case of the name text
        {"zoe", {"# EXIF", "Artist"}},   // diacritics of a value
        {"émile", {"# EXIF", "Artist"}},
        {"sunset ", {"# XMP", "Title"}}, // the blank is searched too: only "Sunset at sea" has it
        {"t a", {"# XMP", "Title"}},
        {"xyz", {}}, // character width is not ignored
        {"ｘｙ", {"# EXIF", "Model"}},
        {"EXIF", {}}, // stream names are not searched
        {"nothing like it", {}},
    };
    TagComparatorSource source;
    source.setSourceTable(twoFiles());
    for (const auto& c : cases) {
        // The same source is searched again and again, so each case also shows that a search
        // starts from the source table and not from the previous result.
        source.setSearch(c.search);
        EXPECT_EQ(rows(source), c.rows) << c.search;
        EXPECT_EQ(source.numberOfColumns(), 3u) << c.search;
        EXPECT_EQ(source.title(2), "b.jpg") << c.search;
        EXPECT_EQ(source.isEmpty(), c.rows.empty()) << c.search;
    }
    source.setSearch("zoe");
    // Row 0 is the EXIF title, row 1 the Artist tag. "zoe" matches the second file only, yet the
    // row still holds the first file's "Émile".
    const auto* kept = source.dataRow(1).asGroupEntry();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->values.at(0).string, "Émile");
    // Both an empty text and no text at all lift the search and bring back the five rows.
    source.setSearch("");
    EXPECT_EQ(rows(source).size(), 5u);
    source.setSearch("sea");
    source.setSearch(std::nullopt);
    EXPECT_EQ(rows(source).size(), 5u);
}

TEST(TagComparatorSource, CellsDescribeTheirTextAndFlags) {
    const auto table = twoFiles();
    // Column 0 of a row is the tag name and column n the value of file n, counted from 1. Model is
    // missing in b.jpg, so the files differ and isShared is true.
    const auto& modelRow = table->group(0)->entry(1);
    const auto name = modelRow.search(0, "cam", false);
    EXPECT_TRUE(name.isTag);
    EXPECT_EQ(name.rawText, "Camera Model Name");
    EXPECT_EQ(name.search, "cam");
    EXPECT_FALSE(name.isEdited);
    EXPECT_TRUE(name.isMultiValued);
    EXPECT_TRUE(name.isShared);
    const auto missing = modelRow.search(2, std::nullopt, true);
    EXPECT_FALSE(missing.isTag);
    EXPECT_FALSE(missing.rawText);
    EXPECT_FALSE(missing.text());
    EXPECT_FALSE(missing.isEdited);

    // One value makes the row neither multi-valued nor shared. Here the key shows its stream,
    // which puts "EXIF" before the name.
    const TagComparatorGroupEntry edited({artist, false}, {{true, "new"}});
    const auto cell = edited.search(1, std::nullopt, false);
    EXPECT_TRUE(cell.isEdited);
    EXPECT_FALSE(cell.isMultiValued);
    EXPECT_FALSE(cell.isShared);
    EXPECT_EQ(edited.search(0, std::nullopt, false).rawText, "EXIF Artist");
}

// A list's cells and searches are its elements as the file holds them, one holding a comma included; the stored
// text keeps its escapes, and a text that is no list is shown as it is.
TEST(TagComparatorSource, AListIsShownAndSearchedAsItsElements) {
    const TagName bits("XMP", "BitsPerSample");
    const TagName subject("XMP", "Subject");
    TagComparatorSource source;
    source.setSourceTable(std::make_shared<const TagComparatorTable>(
        std::vector<TagComparatorTable::Provider>{
            provider("a.png", {{bits, "8\\, 8\\, 8\\, 8"}, {subject, "Rome\\, Italy, 2004"}, {xmpTitle, "a\\, b"}})},
        true));
    ASSERT_EQ(rows(source), (std::vector<std::string>{"# XMP", "BitsPerSample", "Subject", "Title"}));
    // In "Rome\, Italy, 2004" the marked comma belongs to an element and the plain one separates
    // two, and both are shown as commas. Title is not a list, so its backslash is ordinary text
    // and stays.
    const std::vector<std::pair<std::size_t, std::string>> shown{
        {1, "8, 8, 8, 8"}, {2, "Rome, Italy, 2004"}, {3, "a\\, b"}};
    for (const auto& [row, text] : shown) {
        const auto* entry = source.dataRow(row).asGroupEntry();
        EXPECT_EQ(entry->search(1, std::nullopt, false).rawText, text);
        EXPECT_EQ(entry->shownText(0), text);
    }
    EXPECT_EQ(source.dataRow(1).asGroupEntry()->values.at(0).string, "8\\, 8\\, 8\\, 8") << "as stored";
    // Searches run on the shown text. A backslash and comma are therefore found in Title alone,
    // although the other two rows hold them in storage.
    const std::vector<std::pair<std::string, std::vector<std::string>>> searches{
        {"8, 8, 8", {"# XMP", "BitsPerSample"}},
        {"italy, 2004", {"# XMP", "Subject"}},
        {"\\,", {"# XMP", "Title"}},
    };
    for (const auto& [search, found] : searches) {
        source.setSearch(search);
        EXPECT_EQ(rows(source), found) << search;
    }
}

TEST(TagComparatorSource, LongValuesAreShortenedForDisplayButSearchedWhole) {
    const std::string longValue = std::string(2500, 'x') + " needle";
    TagComparatorSearchValue value;
    value.rawText = longValue;
    const auto text = value.text();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 1999u + 3u); // 1999 letters and an ellipsis (3 bytes), 2000 UTF-16 units
    EXPECT_EQ(text->substr(0, 1999), longValue.substr(0, 1999));
    EXPECT_EQ(value.rawText, longValue);

    // The text has 1998 + 2 + 1 = 2001 units, one over the limit. Keeping 1999 would leave half an
    // emoji, so it is dropped whole and 1998 letters stay.
    value.rawText = std::string(1998, 'x') + "😀y"; // the cut would split the emoji's two UTF-16 units
    EXPECT_EQ(*value.text(), std::string(1998, 'x') + "…");
    // Exactly 2000 units fit, so nothing is cut.
    value.rawText = std::string(1998, 'x') + "😀";
    EXPECT_EQ(value.text(), value.rawText);

    TagComparatorSource source;
    source.setSourceTable(
        std::make_shared<const TagComparatorTable>(std::vector{provider("a.jpg", {{artist, longValue}})}, true));
    // The word lies behind the 2500 letters that display cuts off, so finding it proves that the
    // filter sees the whole value. The two rows are the group title and the tag.
    source.setSearch("NEEDLE");
    EXPECT_EQ(source.numberOfRows(), 2u);
}

TEST(TagComparatorSource, RangeOfIgnoresCaseAndDiacriticsButNotWidth) {
    using Range = TagComparatorSearchValue::Range;
    struct Case {
        std::string search;
        std::string text;
        std::optional<Range> range;
    };
    // A range is a start and a length, both in UTF-8 bytes of the searched text and not of the
    // search. "CAFÉ" after "le " therefore starts at 3 and is 5 long, since É takes two bytes, and
    // "straße" covers the 7 bytes of "STRASSE". An empty search matches nothing.
    const std::vector<Case> cases{
        {"café", "le CAFE noir", Range{3, 4}},  {"cafe", "le CAFÉ noir", Range{3, 5}},
        {"cafe", "cafe\xcc\x81!", Range{0, 6}}, // the combining accent belongs to the match
        {"e\xcc\x81", "é", Range{0, 2}},        {"straße", "STRASSE", Range{0, 7}},
        {"word ", "a word", std::nullopt},      {"ab", "ＡＢ", std::nullopt},
        {"ＡＢ", "xＡＢ", Range{1, 6}},         {"", "anything", std::nullopt},
        {"longer than", "long", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TagComparatorSearchValue::rangeOf(c.search, c.text), c.range) << c.search << " in " << c.text;
}

TEST(TagComparatorSource, RangeOfFoldsCaseAsTheUsersLanguageDoes) {
    using Range = TagComparatorSearchValue::Range;
    struct Case {
        const char* locale;
        std::string search;
        std::string text;
        std::optional<Range> range;
    };
    const std::vector<Case> cases{
        {"tr_TR", "istanbul", "İstanbul", Range{0, 9}},
        {"tr_TR", "istanbul", "şişli, i̇stanbul", Range{9, 10}},
        {"tr_TR", "İSTANBUL", "istanbul", Range{0, 8}},
        {"tr_TR", "ŞİŞLİ", "Şişli", Range{0, 7}},
        {"tr_TR", "ılık", "ILIK", Range{0, 4}},
        // In Turkish I is the capital of ı, not of i.
        {"tr_TR", "istanbul", "ISTANBUL", std::nullopt},
        {"tr_TR", "café", "CAFE", Range{0, 4}},
        {"de_DE", "istanbul", "İstanbul", Range{0, 9}},
        {"de_DE", "istanbul", "ISTANBUL", Range{0, 8}},
        {"de_DE", "ŞİŞLİ", "Şişli", Range{0, 7}},
        {"de_DE", "straße", "STRASSE", Range{0, 7}},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so that each case is folded under its own locale.
        const ScopedICULocale locale(c.locale);
        EXPECT_EQ(TagComparatorSearchValue::rangeOf(c.search, c.text), c.range)
            << c.locale << ": " << c.search << " in " << c.text;
    }
}
