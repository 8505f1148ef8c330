/*
 * Checks how a catalogue result becomes tags and text: which tag a result key maps to, what title
 * a result is listed under, and which values are shown in which order. The key-to-tag table
 * decides what can be shown at all, and the media kind picks the list of keys that sets the order.
 * The results are built by hand, so no service is involved.
 */
#include "Lumora/CatalogueSearch/MetadataResult+Tags.hpp"
#include "Lumora/CatalogueSearch/MetadataResultKey+Tags.hpp"
#include "Platform/Calendar.hpp"

#include <gtest/gtest.h>

namespace {

using platform::MetadataMediaKind;
using platform::MetadataResult;
using Key = platform::MetadataResultKey;

// The last argument, the list of artworks, stays empty, as no test here looks at pictures.
MetadataResult result(MetadataResult::Values values, MetadataMediaKind kind = MetadataMediaKind::movie) {
    return MetadataResult(kind, std::move(values), {});
}

TEST(ResultKeyTagItems, JoinsEachShownKeyToItsQuickTimeTag) {
    const auto& table = resultKeyTagItems();
    // Pins the size of the whole table, while the rows below sample fifteen of its entries; adding
    // or dropping a mapping means changing this number.
    EXPECT_EQ(table.size(), 28u);
    const std::vector<std::pair<Key, const char*>> rows{
        {Key::name, "QuickTime:Name"},
        {Key::releaseDate, "QuickTime:ReleaseDate"},
        {Key::rating, "QuickTime:Rating"},
        {Key::studio, "QuickTime:Work"},
        {Key::cast, "QuickTime:Performer"},
        {Key::screenwriters, "QuickTime:Composer"},
        {Key::mediaKind, "QuickTime:MediaType"},
        {Key::artistID, "QuickTime:Artist"},
        {Key::playlistID, "QuickTime:PlayListID"},
        {Key::iTunesCountry, "QuickTime:AppleStoreCountry"},
        {Key::seriesName, "QuickTime:DisplayName"},
        {Key::seriesDescription, "QuickTime:StoreDescription"},
        {Key::episodeNumber, "QuickTime:TVEpisode"},
        {Key::season, "QuickTime:TVSeason"},
        {Key::network, "QuickTime:TVNetworkName"},
    };
    for (const auto& [key, name] : rows) {
        // tagItem gives a null pointer for a key without a tag, so the test has to stop before the
        // name is read through it.
        ASSERT_TRUE(tagItem(key)) << rawValue(key);
        EXPECT_EQ(tagItem(key)->name.description(), name);
    }
    // The type decides how a value is written to the tag: a date with its time zone here, an
    // unsigned whole number for the season.
    EXPECT_EQ(rawValue(tagItem(Key::releaseDate)->type), "datetimez");
    EXPECT_EQ(rawValue(tagItem(Key::season)->type), "int32u");
    // These keys deliberately have no tag, and that alone keeps their values out of the shown list
    // further down.
    for (const auto unmapped :
         {Key::composer, Key::serviceSeriesID, Key::additionalServiceSeriesID, Key::serviceEpisodeID})
        EXPECT_EQ(tagItem(unmapped), nullptr) << rawValue(unmapped);
}

TEST(MetadataResultDisplayTitle, PrefersATextNameAndLeadsWithSeasonAndEpisode) {
    // The prefix needs both season and episode as integers: 2 and 5 give "2x5 - ", while the text
    // "5" gives no prefix at all. The part after it is the name if that is a text, else the series
    // name, else nothing, so a result with only the two numbers ends in the separator.
    const struct {
        const char* what;
        MetadataResult::Values values;
        const char* title;
    } cases[]{
        {"a name", {{Key::name, std::string("Inception")}}, "Inception"},
        {"a name that is no text",
         {{Key::name, std::int64_t{12}}, {Key::seriesName, std::string("Breaking Bad")}},
         "Breaking Bad"},
        {"neither, with season and episode",
         {{Key::season, std::int64_t{2}}, {Key::episodeNumber, std::int64_t{5}}},
         "2x5 - "},
        {"a season without an episode", {{Key::name, std::string("Pilot")}, {Key::season, std::int64_t{2}}}, "Pilot"},
        {"an episode given as text",
         {{Key::name, std::string("Pilot")}, {Key::season, std::int64_t{2}}, {Key::episodeNumber, std::string("5")}},
         "Pilot"},
        {"both as integers",
         {{Key::name, std::string("Breakage")}, {Key::season, std::int64_t{2}}, {Key::episodeNumber, std::int64_t{5}}},
         "2x5 - Breakage"},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(displayTitle(result(testCase.values)), testCase.title) << testCase.what;
}

TEST(MetadataResultSortedValues, GivesTheTextsOfShownKeysInTheKindsOrder) {
    // A fixed offset of zero makes the expected "+00:00" independent of the machine's time zone.
    const auto date = *platform::Calendar::withOffset(0).date({2009, 4, 5, 7, 0, 0});
    // Twelve values, of which a show displays six. The genre is only white space and the director
    // list is empty, so both drop out; the composer and the three service identifiers have no tag.
    const MetadataResult::Values values{
        {Key::name, std::string("Breakage")},
        {Key::genre, std::string(" \t\n ")},
        {Key::composer, std::string("never shown")},
        {Key::serviceSeriesID, std::int64_t{1396}},
        {Key::additionalServiceSeriesID, std::string("tt1")},
        {Key::serviceEpisodeID, std::int64_t{62096}},
        {Key::releaseDate, date},
        {Key::cast, std::vector<std::string>{"Bryan Cranston", "Aaron Paul"}},
        {Key::director, std::vector<std::string>{}},
        {Key::season, std::int64_t{2}},
        {Key::episodeNumber, std::int64_t{5}},
        {Key::mediaKind, std::int64_t{10}},
    };
    // Reduces each item to its tag name and text, so that a mismatch in order or content prints
    // readably.
    const auto texts = [](const MetadataResult& metadata) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& [item, text] : sortedValues(metadata))
            pairs.emplace_back(item.name.description(), text);
        return pairs;
    };
    // Lists are joined with a comma and a space, and integers are written in decimal. The episode
    // comes before the season although the values above name the season first: the order is that
    // of the kind's keys.
    const std::vector<std::pair<std::string, std::string>> show{
        {"QuickTime:Name", "Breakage"},
        {"QuickTime:ReleaseDate", "2009:04:05 07:00:00+00:00"},
        {"QuickTime:Performer", "Bryan Cranston, Aaron Paul"},
        {"QuickTime:MediaType", "10"},
        {"QuickTime:TVEpisode", "5"},
        {"QuickTime:TVSeason", "2"},
    };
    // The same values go through both kinds, so the difference between the two lists comes from
    // the kind alone.
    EXPECT_EQ(texts(result(values, MetadataMediaKind::show)), show);
    const std::vector<std::pair<std::string, std::string>> movie{
        {"QuickTime:Name", "Breakage"},
        {"QuickTime:ReleaseDate", "2009:04:05 07:00:00+00:00"},
        {"QuickTime:Performer", "Bryan Cranston, Aaron Paul"},
        {"QuickTime:MediaType", "10"},
    };
    EXPECT_EQ(texts(result(values, MetadataMediaKind::movie)), movie) << "a movie shows no season or episode";
    // A result whose only value has no tag gives an empty list rather than a row without a name.
    EXPECT_TRUE(sortedValues(result({{Key::composer, std::string("x")}})).empty());
    // Compares addresses, not contents: sortedKeys must return a reference to the shared list, and
    // returning a copy would break this.
    EXPECT_EQ(&sortedKeys(result({}, MetadataMediaKind::show)), &platform::MetadataResultKeyShowKeys());
}

} // namespace
