/*
 * Pins down what each search target stands for and what is stored for it in the user defaults. A
 * table checks the raw value, kind, service, description and language key of every target, with
 * the lookup from raw value back to target. The other two tests write through the typed functions
 * and then read the plain stored strings. They expect default values at first, so they need
 * defaults in which these keys are not yet set.
 */
#include "Lumora/CatalogueSearch/StoreSearchTarget+Catalogue.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/UserDefaults.hpp"

#include <gtest/gtest.h>

namespace {

using platform::MetadataMediaKind;
using Target = StoreSearchTarget;

struct TargetRow {
    Target target;
    const char* raw;
    MetadataMediaKind kind;
    const char* service;
    const char* description;
    const char* languageKey;
};

TEST(StoreSearchTarget, EachTargetIsAKindAndAService) {
    // The rows stand in the order of the enum, because the loop compares them with enumAllCases by
    // index.
    const std::vector<TargetRow> rows{
        {Target::movieAppleTV, "Movie-AppleTV", MetadataMediaKind::movie, "AppleTV", "Movie (Apple TV)",
         "AppleTVSavedLanguageForMovie"},
        {Target::movieTheMovieDB, "Movie-TheMovieDB", MetadataMediaKind::movie, "TheMovieDB", "Movie (TheMovieDB)",
         "TheMovieDBSavedLanguageForMovie"},
        {Target::movieiTunes, "Movie-iTunes", MetadataMediaKind::movie, "iTunes", "Movie (iTunes Store)",
         "iTunesSavedLanguageForMovie"},
        {Target::showAppleTV, "Show-AppleTV", MetadataMediaKind::show, "AppleTV", "TV Show (Apple TV)",
         "AppleTVSavedLanguageForShow"},
        {Target::showTheMovieDB, "Show-TheMovieDB", MetadataMediaKind::show, "TheMovieDB", "TV Show (TheMovieDB)",
         "TheMovieDBSavedLanguageForShow"},
        {Target::showTheTVDB, "Show-TheTVDB", MetadataMediaKind::show, "TheTVDB", "TV Show (TheTVDB)",
         "TheTVDBSavedLanguageForShow"},
        {Target::showiTunes, "Show-iTunes", MetadataMediaKind::show, "iTunes", "TV Show (iTunes Store)",
         "iTunesSavedLanguageForShow"},
    };
    // Stops the test on a mismatch, since the loop uses the row index on both lists. A target
    // added without a row fails here.
    ASSERT_EQ(enumAllCases<Target>().size(), rows.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& row = rows[index];
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(enumAllCases<Target>()[index], row.target) << "the menu's order";
        EXPECT_EQ(rawText(row.target), row.raw);
        EXPECT_EQ(enumFromRaw<Target>(row.raw), row.target);
        EXPECT_EQ(mediaKind(row.target), row.kind);
        EXPECT_EQ(serviceType(row.target)->identifier(), row.service);
        EXPECT_EQ(localizedDescription(row.target), row.description);
        EXPECT_EQ(savedLanguageKey(row.target), row.languageKey);
        // Exactly one of the two typed lookups gives a service: movieiTunes has a movie service
        // and a null show service.
        const bool movie = row.kind == MetadataMediaKind::movie;
        EXPECT_EQ(movieServiceType(row.target) != nullptr, movie);
        EXPECT_EQ(showServiceType(row.target) != nullptr, !movie);
    }
    EXPECT_EQ(enumFromRaw<Target>("movie-appletv"), std::nullopt) << "raw values are compared exactly";
    // A trailing space is not trimmed, so this finds no target either.
    EXPECT_EQ(enumFromRaw<Target>("Movie-AppleTV "), std::nullopt);
}

TEST(StoreSearchTarget, RemembersALanguagePerServiceAndKind) {
    // Read before anything is saved. The form of the code depends on the service: "en-US", "eng"
    // or "US".
    EXPECT_EQ(savedLanguage(Target::movieTheMovieDB), "en-US") << "the service's default";
    EXPECT_EQ(savedLanguage(Target::showTheTVDB), "eng");
    EXPECT_EQ(savedLanguage(Target::showiTunes), "US");
    save(Target::movieTheMovieDB, "de-DE");
    save(Target::showiTunes, "GB");
    EXPECT_EQ(savedLanguage(Target::movieTheMovieDB), "de-DE");
    // Each save is checked against the same service's other kind: saving "GB" for iTunes shows
    // leaves iTunes movies at "US".
    EXPECT_EQ(savedLanguage(Target::showTheMovieDB), "en-US") << "the show target keeps its own";
    EXPECT_EQ(savedLanguage(Target::showiTunes), "GB");
    EXPECT_EQ(savedLanguage(Target::movieiTunes), "US");
    // Reading the strings directly fixes the key names; under a renamed key, a language saved
    // earlier would no longer be found.
    const auto defaults = platform::UserDefaults::standard();
    EXPECT_EQ(defaults->stringForKey("TheMovieDBSavedLanguageForMovie"), "de-DE");
    EXPECT_EQ(defaults->stringForKey("iTunesSavedLanguageForShow"), "GB");
}

TEST(StoreSearchTarget, TheLastTargetIsStoredByItsRawValue) {
    const auto& key = UserDefaultsKeys::lastVideoSearchTarget();
    EXPECT_EQ(key.read(), Target::movieAppleTV);
    ASSERT_TRUE(key.write(Target::showTheTVDB));
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey("LastVideoSearchTarget"), "Show-TheTVDB");
    // Written past the typed key, so the stored text matches no target. The read gives the
    // default, not the showTheTVDB written before.
    platform::UserDefaults::standard()->setString("LastVideoSearchTarget", "show-thetvdb");
    EXPECT_EQ(key.read(), Target::movieAppleTV) << "a raw value in another case falls back to the default";
}

} // namespace
