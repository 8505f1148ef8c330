/*
 * Checks what the catalogue services send: paths, query items, headers, the number and order of
 * requests, and where keys and tokens travel. Each server test turns a service on in a
 * CatalogueWorld, supplies answers, runs searches and then reads back the requests that the server
 * recorded. Counts are asserted before requests are indexed, since a wrong count would make the
 * indexes invalid. The last test needs no world, as that service fails without a search.
 */
#include "CannedAnswers.hpp"
#include "CatalogueWorld.hpp"

#include "Platform/Larder/AppleTVService.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace catalogue {

namespace {
using platform::MetadataSearch;

// Holds characters that would split or change a query if they were sent unencoded, plus a letter
// outside ASCII. Reading the same text back on the server proves the encoding.
const std::string awkwardName = "Tom & Jerry? été=1+1 #2";

// No key or token travels in a URL, and the requests carry the key only where the service takes it.
void expectNoSecretInURLs(const std::vector<Server::Request>& requests, const std::string& secret) {
    for (const auto& request : requests)
        EXPECT_EQ(request.target.find(secret), std::string::npos) << request.target;
}

TEST(TheMovieDBService, SendsTheTokenAsBearerAndTheNameAsAQueryItem) {
    CatalogueWorld world;
    world.turnOn("TheMovieDB", "read-token-123");
    world.answer({{"/search/movie", movieDBMovieSearch}, {"/movie/27205", movieDBMovie}});
    const auto search = MetadataSearch::movie(world.movieDB(), awkwardName, "de-DE");
    const auto results = expectValue(search.run());
    // Also protects the access to the first result below.
    ASSERT_EQ(results.size(), 2u) << "the result without a numeric id is left out";
    expectValue(search.load(*results[0]));

    const auto requests = world.server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/search/movie");
    EXPECT_EQ(requests[0].queryValue("query"), awkwardName);
    EXPECT_EQ(requests[0].queryValue("language"), "de-DE");
    EXPECT_EQ(requests[0].queryValue("include_adult"), "false");
    EXPECT_EQ(requests[1].path, "/movie/27205");
    // Credits and release dates come with the details in one request, which is why loading a movie
    // adds one request and not three.
    EXPECT_EQ(requests[1].queryValue("append_to_response"), "credits,release_dates");
    for (const auto& request : requests) {
        EXPECT_EQ(request.header("authorization"), "Bearer read-token-123");
        EXPECT_EQ(request.header("accept"), "application/json");
    }
    expectNoSecretInURLs(requests, "read-token-123");
}

TEST(TheMovieDBService, LooksUpTheSeasonOfTheFirstSeriesAndSkipsThoseWithoutIt) {
    CatalogueWorld world;
    world.turnOn("TheMovieDB", "t");
    // The search finds two series, 1396 and 999, but only the first has a season here. The other
    // request finds no answer, and that must drop the series without failing the search.
    world.answer({{"/search/tv", movieDBShowSearch}, {"/tv/1396/season/2", movieDBSeason}});
    const auto results = expectValue(MetadataSearch::show(world.movieDB(), "Breaking Bad", 2, {}, "en-US").run());
    ASSERT_EQ(results.size(), 2u) << "both episodes of the season, none of the series without it";
    const auto requests = world.server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].path, "/tv/1396/season/2");
    EXPECT_EQ(requests[2].path, "/tv/999/season/2");

    const auto series = expectValue(MetadataSearch::show(world.movieDB(), "Breaking Bad", {}, {}, "en-US").run());
    ASSERT_EQ(series.size(), 2u) << "without a season, the series themselves";
    // Three requests came from the search before, so this one made a single request and looked up
    // no season.
    EXPECT_EQ(world.server.requests().size(), 4u);
}

TEST(TheTVDBService, LogsInOnceWithTheKeyInTheBodyAndReusesTheToken) {
    CatalogueWorld world;
    world.turnOn("TheTVDB", "tvdb-key-456");
    world.answer({{"/login", tvdbLogin}, {"/search", tvdbSearch}, {"/series/81189/episodes/default", tvdbEpisodes}});
    // One service object is kept for both searches, so that the second can show the token of the
    // first being used again.
    const auto service = world.tvdb();
    expectValue(MetadataSearch::show(service, awkwardName, {}, {}, "eng").run());
    expectValue(MetadataSearch::show(service, "Breaking Bad", 2, 5, "eng").run());

    const auto requests = world.server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/login");
    // Comparing parsed JSON leaves spacing free but still fails if the body holds anything besides
    // the key.
    EXPECT_EQ(nlohmann::json::parse(requests[0].body), (nlohmann::json{{"apikey", "tvdb-key-456"}}));
    EXPECT_EQ(requests[0].header("content-type"), "application/json");
    EXPECT_EQ(requests[0].header("authorization"), std::nullopt);
    EXPECT_EQ(requests[1].path, "/search");
    EXPECT_EQ(requests[1].queryValue("query"), awkwardName);
    EXPECT_EQ(requests[1].queryValue("type"), "series");
    EXPECT_EQ(requests[2].path, "/search") << "no second login";
    EXPECT_EQ(requests[3].path, "/series/81189/episodes/default");
    EXPECT_EQ(requests[3].queryValue("season"), "2");
    EXPECT_EQ(requests[3].queryValue("episodeNumber"), "5");
    // Starts at 1 because the login at index 0 has no token yet.
    for (std::size_t index = 1; index < requests.size(); ++index)
        EXPECT_EQ(requests[index].header("authorization"), "Bearer tvdb-token-1");
    // The key belongs in the login body alone, so it is looked for in all headers here and in all
    // addresses below.
    for (const auto& request : requests)
        for (const auto& [name, value] : request.headers)
            EXPECT_EQ(value.find("tvdb-key-456"), std::string::npos) << name;
    expectNoSecretInURLs(requests, "tvdb-key-456");
    expectNoSecretInURLs(requests, "tvdb-token-1");
}

TEST(TheTVDBService, LogsInAgainAfterA401AndGivesUpAfterASecond) {
    // The first round refuses only the first token, so the second login helps. The second round
    // refuses each token and shows that the service stops after one renewal instead of logging in
    // forever.
    for (const bool tokenStaysRefused : {false, true}) {
        SCOPED_TRACE(tokenStaysRefused ? "the new token refused too" : "the new token taken");
        CatalogueWorld world;
        world.turnOn("TheTVDB", "key");
        int logins = 0;
        world.server.setHandler([&](const Server::Request& request) {
            // Each login hands out a new token, token-1 and then token-2, so the handler can tell
            // an old token from a renewed one.
            if (request.path == "/login")
                return Server::Response::json(R"({"data":{"token":"token-)" + std::to_string(++logins) + R"("}})");
            if (request.header("authorization") == "Bearer token-1" || tokenStaysRefused)
                return Server::Response::json(R"({"status":"failure"})", 401);
            return Server::Response::json(tvdbSearch);
        });
        const auto service = world.tvdb();
        const auto outcome = MetadataSearch::show(service, "Breaking Bad", {}, {}, "eng").run();
        EXPECT_EQ(logins, 2);
        EXPECT_EQ(world.server.requests().size(), 4u) << "login, refused search, login, search again";
        if (tokenStaysRefused) {
            const auto error = expectError(outcome);
            EXPECT_EQ(error.kind, platform::MetadataSearchError::Kind::httpStatus);
            EXPECT_EQ(error.httpStatus, 401);
        } else {
            EXPECT_EQ(expectValue(outcome).size(), 1u);
            expectValue(MetadataSearch::show(service, "Breaking Bad", {}, {}, "eng").run());
            // The search just made would have raised the count to 3 if the service had gone back
            // to token-1 or dropped its token.
            EXPECT_EQ(logins, 2) << "the renewed token is kept";
        }
    }
}

TEST(TheTVDBService, ARefusedKeyMakesNoSearch) {
    CatalogueWorld world;
    world.turnOn("TheTVDB", "wrong");
    // With no canned answers the login itself gets a 404, and its status must reach the caller.
    world.answer({});
    const auto error = expectError(MetadataSearch::show(world.tvdb(), "Breaking Bad", {}, {}, "eng").run());
    EXPECT_EQ(error.httpStatus, 404);
    world.server.setHandler([](const Server::Request&) { return Server::Response::json("{}", 401); });
    EXPECT_EQ(expectError(MetadataSearch::show(world.tvdb(), "x", {}, {}, "eng").run()).httpStatus, 401);
    // Covers both searches above. A failed login has to end the search before a request goes out
    // without a token.
    for (const auto& request : world.server.requests())
        EXPECT_EQ(request.path, "/login");
}

TEST(iTunesService, SearchesAndLooksUpWithoutAKey) {
    CatalogueWorld world;
    world.turnOn("iTunes");
    world.server.setHandler([](const Server::Request& request) {
        if (request.path == "/lookup")
            return Server::Response::json(iTunesEpisodes);
        return Server::Response::json(request.queryValue("media") == "movie" ? iTunesMovieSearch : iTunesSeasonSearch);
    });
    const auto movies = expectValue(MetadataSearch::movie(world.iTunes(), awkwardName, "FR").run());
    ASSERT_EQ(movies.size(), 1u);
    ASSERT_EQ(movies[0]->artworks().size(), 1u);
    const auto& artwork = movies[0]->artworks()[0];
    // Both sizes come from one picture address that differs only in its size part, 1000x1000
    // against 100x100. The small one is also the fallback for the large one.
    EXPECT_EQ(artwork.url, "https://is1.example/image/thumb/Video/1000x1000bb.jpg");
    EXPECT_EQ(artwork.thumbURL, "https://is1.example/image/thumb/Video/100x100bb.jpg");
    EXPECT_EQ(artwork.fallbackURL, artwork.thumbURL);
    EXPECT_EQ(artwork.kind, platform::MetadataArtwork::Kind::poster);

    const auto episodes = expectValue(MetadataSearch::show(world.iTunes(), "Breaking Bad", 2, {}, "US").run());
    EXPECT_EQ(episodes.size(), 2u) << "the episodes of season 2 only";

    const auto requests = world.server.requests();
    // One request for the movie and two for the show: the search finds seasons, and the lookup
    // then fetches the episodes of the chosen one.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/search");
    EXPECT_EQ(requests[0].queryValue("term"), awkwardName);
    EXPECT_EQ(requests[0].queryValue("country"), "FR");
    EXPECT_EQ(requests[0].queryValue("media"), "movie");
    EXPECT_EQ(requests[0].queryValue("entity"), "movie");
    EXPECT_EQ(requests[1].queryValue("media"), "tvShow");
    EXPECT_EQ(requests[1].queryValue("entity"), "tvSeason");
    EXPECT_EQ(requests[2].path, "/lookup");
    // The ID of season 2, taken from the season search. Asking for season 2 must not look up
    // another season that the same search returned.
    EXPECT_EQ(requests[2].queryValue("id"), "300436013");
    EXPECT_EQ(requests[2].queryValue("entity"), "tvEpisode");
    for (const auto& request : requests)
        EXPECT_EQ(request.header("authorization"), std::nullopt);
}

TEST(AppleTVService, HasNoSearch) {
    // The service is made without server, switch or key, so the error can't depend on them. It has
    // its own kind, which lets a caller tell it from a service that is merely off.
    const auto service = std::make_shared<platform::AppleTVService>();
    const auto movie = expectError(MetadataSearch::movie(service, "Inception", "US").run());
    const auto show = expectError(MetadataSearch::show(service, "Breaking Bad", 1, 1, "US").run());
    EXPECT_EQ(movie.kind, platform::MetadataSearchError::Kind::unavailable);
    EXPECT_EQ(show.kind, platform::MetadataSearchError::Kind::unavailable);
    EXPECT_EQ(movie.message, "Apple TV offers no search that this program can use.");
}

} // namespace

} // namespace catalogue
