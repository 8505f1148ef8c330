/*
 * Pins down the complete set of values and artwork addresses that each catalogue service produces
 * from canned answers. Each row of one table names a search and the result expected from it,
 * either as found or after loading the details. For each row the loop builds a new world whose one
 * server plays all the services, runs the search and compares in both directions, so a missing,
 * wrong or additional key fails. A mapping that gains a key therefore needs its row here extended.
 */
#include "CannedAnswers.hpp"
#include "CatalogueWorld.hpp"

#include <gtest/gtest.h>

namespace catalogue {

namespace {
using platform::MetadataResult;
using platform::MetadataSearch;
using Key = platform::MetadataResultKey;
using Strings = std::vector<std::string>;

// Gives the first result of an outcome, or null for an empty list, so that a search without
// results fails at the caller's assertion instead of reading past the list.
std::shared_ptr<const MetadataResult> first(const platform::MetadataOutcome<platform::MetadataResults>& outcome) {
    const auto results = expectValue(outcome);
    return results.empty() ? nullptr : results.front();
}

// Runs the search and then loads the details of its first result, the two steps needed to get a
// full record. Null means that the search found nothing, in which case nothing is loaded.
std::shared_ptr<const MetadataResult> loaded(const MetadataSearch& search) {
    const auto result = first(search.run());
    return result ? expectValue(search.load(*result)) : nullptr;
}

// One row of the table: a search to run and what must come out of it.
struct MappingCase {
    const char* what;
    // Takes the world as an argument because the table is built before any world exists; each row
    // gets its own one when the loop reaches it.
    std::function<std::shared_ptr<const MetadataResult>(CatalogueWorld&)> result;
    // The exact set of keys, not a selection. The variant's type counts as well, so a genre held
    // as one string does not equal a list with that one string.
    MetadataResult::Values values;
    // The order matters, as the lists are compared as a whole. Addresses on the test server are
    // written without its base address, and others in full.
    Strings artworkURLs;
};

// Every value each service reads from its answers, under its key and with its type.
TEST(CatalogueMapping, PutsTheAnswersFieldsUnderTheirKeysWithTheirTypes) {
    const std::string bb = "Breaking Bad";
    // The same key can differ in type between services, and callers have to cope with that: genre
    // is a list for the movie and TV databases but a single string for the store, and network is a
    // list for the movie database but a string for the TV database. Media kind is 9 in the movie
    // rows and 10 in the show rows. The store uses the content ID as series ID for a movie, but
    // the playlist ID for a season or an episode, as with 300436013 for season 2.
    const std::vector<MappingCase> cases{
        {"movie database: a found movie",
         [](CatalogueWorld& w) { return first(MetadataSearch::movie(w.movieDB(), "Inception", "fr-FR").run()); },
         {{Key::name, std::string("Inception")},
          {Key::releaseDate, utc(2010, 7, 15)},
          {Key::description, std::string("A thief who steals secrets.")},
          {Key::mediaKind, std::int64_t{9}},
          {Key::serviceSeriesID, std::int64_t{27205}}},
         {"/t/p/original/poster.jpg", "/t/p/original/backdrop.jpg"}},
        {"movie database: a loaded movie",
         [](CatalogueWorld& w) { return loaded(MetadataSearch::movie(w.movieDB(), "Inception", "fr-FR")); },
         {{Key::name, std::string("Inception")},
          {Key::releaseDate, utc(2010, 7, 15)},
          {Key::description, std::string("Cobb steals secrets.")},
          {Key::longDescription, std::string("Cobb steals secrets.")},
          {Key::genre, Strings{"Action", "Science Fiction"}},
          {Key::studio, Strings{"Legendary Pictures", "Syncopy"}},
          {Key::cast, Strings{"Leonardo DiCaprio", "Joseph Gordon-Levitt"}},
          {Key::director, Strings{"Christopher Nolan"}},
          {Key::screenwriters, Strings{"Christopher Nolan"}},
          {Key::producers, Strings{"Emma Thomas"}},
          {Key::executiveProducer, Strings{"Thomas Tull"}},
          {Key::contentRating, std::string("TP")},
          {Key::mediaKind, std::int64_t{9}},
          {Key::serviceSeriesID, std::int64_t{27205}},
          {Key::additionalServiceSeriesID, std::string("tt1375666")}},
         {"/t/p/original/poster.jpg", "/t/p/original/backdrop2.jpg", "/t/p/original/backdrop.jpg"}},
        {"movie database: an episode found by season and number",
         [](CatalogueWorld& w) {
             // The search alone already fills season, number and the episode ID "BB205", but no
             // cast, genre or rating. The next row loads the same episode: it adds those and
             // replaces the description "Hank." with the longer "Hank tries to cope.", which also
             // goes under the long description. The artwork stays the same here, whereas loading
             // the movie above puts a second backdrop between the poster and the first one.
             return first(MetadataSearch::show(w.movieDB(), "Breaking Bad", 2, 5, "en-US").run());
         },
         {{Key::name, std::string("Breakage")},
          {Key::seriesName, bb},
          {Key::seriesDescription, std::string("A chemistry teacher.")},
          {Key::description, std::string("Hank.")},
          {Key::releaseDate, utc(2009, 4, 5)},
          {Key::season, std::int64_t{2}},
          {Key::episodeNumber, std::int64_t{5}},
          {Key::episodeID, std::string("BB205")},
          {Key::mediaKind, std::int64_t{10}},
          {Key::serviceSeriesID, std::int64_t{1396}},
          {Key::serviceEpisodeID, std::int64_t{62096}}},
         {"/t/p/original/s5.jpg", "/t/p/original/season2.jpg", "/t/p/original/bb.jpg"}},
        {"movie database: a loaded episode",
         [](CatalogueWorld& w) { return loaded(MetadataSearch::show(w.movieDB(), "Breaking Bad", 2, 5, "en-US")); },
         {{Key::name, std::string("Breakage")},
          {Key::seriesName, bb},
          {Key::seriesDescription, std::string("A chemistry teacher.")},
          {Key::description, std::string("Hank tries to cope.")},
          {Key::longDescription, std::string("Hank tries to cope.")},
          {Key::releaseDate, utc(2009, 4, 5)},
          {Key::season, std::int64_t{2}},
          {Key::episodeNumber, std::int64_t{5}},
          {Key::episodeID, std::string("BB205")},
          {Key::genre, Strings{"Drama"}},
          {Key::studio, Strings{"Sony Pictures Television Studios"}},
          {Key::network, Strings{"AMC"}},
          {Key::contentRating, std::string("TV-MA")},
          {Key::cast, Strings{"Bryan Cranston", "Krysten Ritter"}},
          {Key::director, Strings{"Johan Renck"}},
          {Key::screenwriters, Strings{"Moira Walley-Beckett"}},
          {Key::mediaKind, std::int64_t{10}},
          {Key::serviceSeriesID, std::int64_t{1396}},
          {Key::serviceEpisodeID, std::int64_t{62096}}},
         {"/t/p/original/s5.jpg", "/t/p/original/season2.jpg", "/t/p/original/bb.jpg"}},
        {"TV database: a found series in German",
         [](CatalogueWorld& w) { return first(MetadataSearch::show(w.tvdb(), "Breaking Bad", {}, {}, "deu").run()); },
         {{Key::seriesName, std::string("Breaking Bad (de)")},
          {Key::seriesDescription, std::string("Ein Lehrer.")},
          {Key::releaseDate, utc(2008, 1, 20)},
          {Key::network, std::string("AMC")},
          {Key::mediaKind, std::int64_t{10}},
          {Key::serviceSeriesID, std::int64_t{81189}}},
         {"https://artworks.example/posters/81189-1.jpg"}},
        {"TV database: a loaded episode",
         [](CatalogueWorld& w) { return loaded(MetadataSearch::show(w.tvdb(), "Breaking Bad", 2, 5, "deu")); },
         {{Key::name, std::string("Breakage")},
          {Key::seriesName, std::string("Breaking Bad DE")},
          {Key::seriesDescription, std::string("Ein Chemielehrer.")},
          {Key::description, std::string("Hank tries to cope.")},
          {Key::longDescription, std::string("Hank tries to cope.")},
          {Key::releaseDate, utc(2009, 4, 5)},
          {Key::network, std::string("AMC")},
          {Key::season, std::int64_t{2}},
          {Key::episodeNumber, std::int64_t{5}},
          {Key::episodeID, std::string("205")},
          {Key::genre, Strings{"Drama", "Crime"}},
          {Key::contentRating, std::string("TV-MA")},
          {Key::cast, Strings{"Krysten Ritter"}},
          {Key::director, Strings{"Johan Renck"}},
          {Key::screenwriters, Strings{"Moira Walley-Beckett"}},
          {Key::executiveProducer, Strings{"Vince Gilligan"}},
          {Key::mediaKind, std::int64_t{10}},
          {Key::serviceSeriesID, std::int64_t{81189}},
          {Key::serviceEpisodeID, std::int64_t{349238}}},
         {"https://artworks.example/episodes/349238.jpg", "https://artworks.example/posters/81189-1.jpg",
          "https://artworks.example/backgrounds/1.jpg"}},
        {"store: a found movie",
         [](CatalogueWorld& w) { return first(MetadataSearch::movie(w.iTunes(), "Inception", "GB").run()); },
         {{Key::name, std::string("Inception")},
          {Key::director, std::string("Christopher Nolan")},
          {Key::genre, std::string("Action & Adventure")},
          {Key::releaseDate, utc(2010, 7, 16, 7)},
          {Key::description, std::string("Dreams.")},
          {Key::longDescription, std::string("Cobb is a skilled thief.")},
          {Key::rating, std::int64_t{0}},
          {Key::contentRating, std::string("PG-13")},
          {Key::contentID, std::int64_t{400763833}},
          {Key::iTunesURL, std::string("https://itunes.example/movie/inception/id400763833")},
          {Key::iTunesCountry, std::int64_t{143444}},
          {Key::mediaKind, std::int64_t{9}},
          {Key::serviceSeriesID, std::int64_t{400763833}}},
         {"https://is1.example/image/thumb/Video/1000x1000bb.jpg"}},
        {"store: a found season",
         [](CatalogueWorld& w) { return first(MetadataSearch::show(w.iTunes(), "Breaking Bad", {}, {}, "US").run()); },
         {{Key::name, std::string("Breaking Bad, Season 1")},
          {Key::seriesName, bb},
          {Key::releaseDate, utc(2008, 1, 20, 8)},
          {Key::playlistID, std::int64_t{271383858}},
          {Key::iTunesCountry, std::int64_t{143441}},
          {Key::mediaKind, std::int64_t{10}},
          {Key::serviceSeriesID, std::int64_t{271383858}}},
         {}},
        {"store: an episode found by season and number",
         [](CatalogueWorld& w) { return first(MetadataSearch::show(w.iTunes(), "Breaking Bad", 2, 5, "US").run()); },
         {{Key::name, std::string("Breakage")},
          {Key::seriesName, bb},
          {Key::seriesDescription, std::string("Season two.")},
          {Key::copyright, std::string("© 2009 Sony")},
          {Key::genre, std::string("Drama")},
          {Key::releaseDate, utc(2009, 4, 5, 7)},
          {Key::description, std::string("Hank.")},
          {Key::longDescription, std::string("Hank tries to cope.")},
          {Key::rating, std::int64_t{1}},
          {Key::contentRating, std::string("TV-14")},
          {Key::season, std::int64_t{2}},
          {Key::episodeNumber, std::int64_t{5}},
          {Key::contentID, std::int64_t{305433101}},
          {Key::playlistID, std::int64_t{300436013}},
          {Key::iTunesURL, std::string("https://itunes.example/tv-episode/305433101")},
          {Key::iTunesCountry, std::int64_t{143441}},
          {Key::mediaKind, std::int64_t{10}},
          {Key::serviceSeriesID, std::int64_t{300436013}},
          {Key::serviceEpisodeID, std::int64_t{305433101}}},
         {"https://is1.example/image/thumb/season2/1000x1000bb.jpg"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        CatalogueWorld world;
        // All three services are turned on for each row, so the loop need not know which one a row
        // uses. The store works without a key, so the one given here makes no difference to its
        // rows.
        for (const auto* identifier : {"TheMovieDB", "TheTVDB", "iTunes"})
            world.turnOn(identifier, "key");
        world.server.setHandler([](const Server::Request& request) {
            const std::string& path = request.path;
            // Paths are matched whole and not by prefix, so "/tv/1396", its season and its episode
            // can each have their own body although one path begins with the other.
            const std::map<std::string, std::string> bodies{{"/search/movie", movieDBMovieSearch},
                                                            {"/movie/27205", movieDBMovie},
                                                            {"/search/tv", movieDBShowSearch},
                                                            {"/tv/1396/season/2", movieDBSeason},
                                                            {"/tv/1396", movieDBSeries},
                                                            {"/tv/1396/season/2/episode/5", movieDBEpisode},
                                                            {"/login", tvdbLogin},
                                                            {"/search", tvdbSearch},
                                                            {"/series/81189/episodes/default", tvdbEpisodes},
                                                            {"/series/81189/extended", tvdbSeries},
                                                            {"/episodes/349238/extended", tvdbEpisode}};
            // The TV database and the store both search at "/search" and share this server. Only
            // the store sends its name as "term", so the presence of that item tells them apart,
            // and "media" then selects between movies and seasons. A TV database search falls
            // through to the map below.
            if (path == "/search" && request.queryValue("term"))
                return Server::Response::json(request.queryValue("media") == "movie" ? iTunesMovieSearch
                                                                                     : iTunesSeasonSearch);
            // The store's lookup gets the same episodes whatever ID is asked for; that the right
            // ID is sent has to be tested elsewhere.
            if (path == "/lookup")
                return Server::Response::json(iTunesEpisodes);
            const auto found = bodies.find(path);
            // A path without a body gets a 404. For the movie database's search by season this is
            // a normal answer: a found series that lacks the season is skipped, and the search
            // goes on.
            return found == bodies.end() ? Server::Response::json("{}", 404) : Server::Response::json(found->second);
        });
        const auto result = testCase.result(world);
        // Guards the uses of the result below. It ends the whole test and not just this row, so
        // the rows after a null result are not run.
        ASSERT_TRUE(result);
        // First direction: each expected key must be there with an equal value. The pointer is
        // null for a missing key, so it is tested before it is read, both in the check and in its
        // message.
        for (const auto& [key, value] : testCase.values) {
            const auto* found = result->value(key);
            EXPECT_TRUE(found && *found == value)
                << "under " << rawValue(key) << ": " << (found ? defaultText(*found) : "nothing");
        }
        // Second direction: a key that the row does not list is an error. Without this loop, a
        // service that began to fill one more key, or filled one too early in the search, would go
        // unnoticed.
        for (const auto& [key, value] : result->values())
            EXPECT_TRUE(testCase.values.count(key)) << "unexpected " << rawValue(key) << ": " << defaultText(value);
        Strings urls;
        // Cuts the server's base address off the front, so the table can hold
        // "/t/p/original/poster.jpg" without knowing where the server runs. rfind with position 0
        // matches only at the start, and an address elsewhere, such as those of the store, is kept
        // whole.
        for (const auto& artwork : result->artworks())
            urls.push_back(artwork.url.rfind(world.server.baseURL(), 0) == 0
                               ? artwork.url.substr(world.server.baseURL().size())
                               : artwork.url);
        EXPECT_EQ(urls, testCase.artworkURLs);
    }
}

} // namespace

} // namespace catalogue
