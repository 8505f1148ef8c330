/*
 * Pins the fixed vocabulary of the metadata services: raw key strings, key lists for movies and
 * shows, default texts of values, accepted date forms and language codes with their titles. The
 * expectations are literal values, so a changed table entry or text format shows up here. The
 * language test builds its services from a shared world and needs a fixed ICU locale.
 */
#include "CatalogueWorld.hpp"

#include "Platform/Larder/AppleTVService.hpp"
#include "Platform/Larder/CatalogueLanguages.hpp"
#include "Platform/Larder/MetadataFields.hpp"
#include "Support/ScopedICULocale.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace catalogue {

namespace {
using Key = platform::MetadataResultKey;
using platform::defaultText;

TEST(MetadataResultKey, RawValuesNameTheirKeysExactly) {
    const auto& keys = platform::MetadataResultKeyAllCases();
    EXPECT_EQ(rawValue(keys.front()), "{Name}");
    EXPECT_EQ(rawValue(Key::iTunesCountry), "{iTunes Country}");
    EXPECT_EQ(rawValue(Key::contentID), "{contentID}");
    EXPECT_EQ(rawValue(keys.back()), "ServiceEpisodeID");
    // If two keys shared one raw text, the lookup could give back only one of them and the other
    // would fail here.
    for (const auto key : keys)
        EXPECT_EQ(platform::MetadataResultKeyFromRaw(rawValue(key)), key);
    // The lookup is exact: another letter case or missing braces gives nullopt, not a near match.
    EXPECT_EQ(platform::MetadataResultKeyFromRaw("{name}"), std::nullopt);
    EXPECT_EQ(platform::MetadataResultKeyFromRaw("Name"), std::nullopt);
}

TEST(MetadataResultKey, MoviesAndShowsShowTheKeysThatHaveTagsInTableOrder) {
    const auto& movie = platform::MetadataResultKeyMovieKeys();
    const auto& show = platform::MetadataResultKeyShowKeys();
    EXPECT_EQ(show.size(), 28u);
    EXPECT_EQ(movie.size(), 22u);
    // std::includes below requires both lists sorted in the same order, so a failure here makes
    // its result meaningless.
    EXPECT_TRUE(std::is_sorted(movie.begin(), movie.end()));
    EXPECT_TRUE(std::is_sorted(show.begin(), show.end()));
    EXPECT_TRUE(std::includes(show.begin(), show.end(), movie.begin(), movie.end()));
    for (const auto unmapped :
         {Key::composer, Key::serviceSeriesID, Key::additionalServiceSeriesID, Key::serviceEpisodeID})
        EXPECT_EQ(std::count(show.begin(), show.end(), unmapped), 0);
    for (const auto ofShows : {Key::seriesName, Key::season, Key::episodeNumber, Key::network})
        EXPECT_EQ(std::count(movie.begin(), movie.end(), ofShows), 0);
}

TEST(MetadataValue, DefaultTextsAreTheToolsForms) {
    EXPECT_EQ(defaultText(std::string(" as is ")), " as is ");
    EXPECT_EQ(defaultText(std::int64_t{-12}), "-12");
    EXPECT_EQ(defaultText(utc(2010, 7, 16, 7, 5, 9)), "2010:07:16 07:05:09+00:00");
    // The date is built with 3600 as its second argument, yet the text still shows midnight and
    // +00:00.
    EXPECT_EQ(defaultText(platform::Date(utc(2010, 7, 16).timeIntervalSinceReferenceDate, 3600)),
              "2010:07:16 00:00:00+00:00")
        << "always in UTC";
    // An empty element keeps its place, so three elements always give two separators.
    EXPECT_EQ(defaultText(std::vector<std::string>{"Ann", "", "Bob"}), "Ann, , Bob");
    EXPECT_EQ(defaultText(std::vector<std::string>{}), "");
}

TEST(MetadataFields, ReadsDatesOfTheTwoFormsOnly) {
    using platform::MetadataFields;
    EXPECT_EQ(MetadataFields::parseDate("2010-07-15"), utc(2010, 7, 15));
    EXPECT_EQ(MetadataFields::parseDate("2010-07-16T07:00:00Z"), utc(2010, 7, 16, 7));
    // The list probes the borders one by one: month 0 and 13, day 32, hour 25, an offset in place
    // of Z, a space in place of T, a letter in the year and slashes.
    for (const char* bad : {"", "2010", "2010-13-01", "2010-00-10", "2010-07-32", "2010-07-15T25:00:00Z",
                            "2010-07-15T07:00:00+01:00", "2010-07-15 07:00:00", "20a0-07-15", "2010/07/15"})
        EXPECT_EQ(MetadataFields::parseDate(bad), std::nullopt) << bad;
}

TEST(CatalogueLanguages, ServicesOfferTheirLanguageFormsWithTitles) {
    // Titles depend on the current ICU locale, so this must be set before the first title is asked
    // for.
    const ScopedICULocale english("en_US");
    CatalogueWorld world;
    const auto movieDB = world.movieDB();
    const auto tvdb = world.tvdb();
    const auto iTunes = world.iTunes();
    const platform::AppleTVService appleTV;
    EXPECT_EQ(movieDB->defaultLanguage(), "en-US");
    EXPECT_EQ(movieDB->languageTitle("pt-BR"), "Portuguese (Brazil)");
    EXPECT_EQ(tvdb->defaultLanguage(), "eng");
    EXPECT_EQ(tvdb->languageTitle("deu"), "German");
    EXPECT_EQ(iTunes->defaultLanguage(), "US");
    EXPECT_EQ(iTunes->languageTitle("GB"), "United Kingdom");
    EXPECT_EQ(appleTV.languageTitle("DE"), "Germany");
    // The list type is spelled out because a bare braced list of pointers to different classes has
    // no common type to deduce.
    for (const platform::MetadataService* service :
         std::initializer_list<const platform::MetadataService*>{movieDB.get(), tvdb.get(), iTunes.get(), &appleTV}) {
        SCOPED_TRACE(service->identifier());
        const auto& languages = service->languages();
        EXPECT_NE(std::find(languages.begin(), languages.end(), service->defaultLanguage()), languages.end());
        for (const auto& language : languages)
            EXPECT_NE(service->languageTitle(language), language) << "ICU names every offered language";
    }
    EXPECT_EQ(platform::CatalogueLanguages::storefrontID("US"), 143441);
    // Country codes match by exact case.
    EXPECT_EQ(platform::CatalogueLanguages::storefrontID("us"), std::nullopt);
}

} // namespace

} // namespace catalogue
