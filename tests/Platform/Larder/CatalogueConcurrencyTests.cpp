/*
 * Runs eight threads against one loopback server, half searching shows and half searching movies,
 * with each kind sharing one service object. The handler chooses its reply by path and counts
 * logins, and the totals are checked once all threads have joined.
 */
#include "CannedAnswers.hpp"
#include "CatalogueWorld.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace catalogue {

namespace {
using platform::MetadataSearch;

// Searches run on background threads; one service value serves them all and shares its login.
TEST(CatalogueServicesConcurrency, SearchesOfOneServiceRunTogether) {
    CatalogueWorld world;
    world.turnOn("TheTVDB", "key");
    world.turnOn("TheMovieDB", "token");
    std::atomic<int> logins{0};
    world.server.setHandler([&](const Server::Request& request) {
        // The count completes the token, so the first login answers "t1".
        if (request.path == "/login")
            return Server::Response::json(R"({"data":{"token":"t)" + std::to_string(++logins) + R"("}})");
        if (request.path == "/search/movie")
            return Server::Response::json(movieDBMovieSearch);
        return Server::Response::json(tvdbSearch);
    });
    const auto tvdb = world.tvdb();
    const auto movieDB = world.movieDB();
    std::atomic<int> found{0};
    std::vector<std::thread> threads;
    for (int index = 0; index < 8; ++index)
        threads.emplace_back([&, index] {
            const auto outcome = index % 2 ? MetadataSearch::show(tvdb, "Breaking Bad", {}, {}, "eng").run()
                                           : MetadataSearch::movie(movieDB, "Inception", "en-US").run();
            // A failed search adds nothing, so it shows up as a total below 12.
            if (const auto* results = std::get_if<platform::MetadataResults>(&outcome))
                found += static_cast<int>(results->size());
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(found, 4 * 1 + 4 * 2);
    EXPECT_GE(logins, 1);
    // Four threads search TheTVDB, so even if none reuses another's login there are at most four.
    EXPECT_LE(logins, 4);
}

} // namespace

} // namespace catalogue
