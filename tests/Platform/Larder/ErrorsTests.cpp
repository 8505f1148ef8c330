/*
 * Checks which error a catalogue search ends with when its service is off, lacks a usable key or
 * answers badly. The tests set the switches, keys and canned answers of a CatalogueWorld, run a
 * MetadataSearch against its server and compare the error. The access test takes one world through
 * its states in order, so each step relies on the keys and switches left by the step before. The
 * failure table builds a new world for each case instead.
 */
#include "CannedAnswers.hpp"
#include "CatalogueWorld.hpp"

#include <gtest/gtest.h>

namespace catalogue {

namespace {
using platform::MetadataSearch;
using Kind = platform::MetadataSearchError::Kind;

TEST(CatalogueAccess, AServiceTurnedOffOrWithoutAKeyConnectsNowhere) {
    CatalogueWorld world;
    world.answer({});
    // Loading needs a result to start from, and no search can give one while the service is
    // refused, so this one is made by hand.
    const platform::MetadataResult result(platform::MetadataMediaKind::show,
                                          {{platform::MetadataResultKey::serviceSeriesID, std::int64_t{1}}}, {});
    const auto expectRefused = [&](Kind kind) {
        EXPECT_EQ(expectError(MetadataSearch::movie(world.movieDB(), "x", "en-US").run()).kind, kind);
        EXPECT_EQ(expectError(MetadataSearch::movie(world.movieDB(), "x", "en-US").load(result)).kind, kind);
        EXPECT_EQ(expectError(MetadataSearch::show(world.movieDB(), "x", 1, 1, "en-US").run()).kind, kind);
        EXPECT_EQ(expectError(MetadataSearch::show(world.tvdb(), "x", {}, {}, "eng").run()).kind, kind);
        EXPECT_EQ(expectError(MetadataSearch::show(world.tvdb(), "x", {}, {}, "eng").load(result)).kind, kind);
    };
    expectRefused(Kind::off);
    EXPECT_EQ(expectError(MetadataSearch::movie(world.iTunes(), "x", "US").run()).kind, Kind::off);
    EXPECT_EQ(expectError(MetadataSearch::show(world.iTunes(), "x", {}, {}, "US").load(result)).kind, Kind::off);
    // Being off wins over having no key: the round above had neither switch nor key and still
    // expects off. With keys present the error must stay the same.
    world.access->keys = {{"TheMovieDB", "key"}, {"TheTVDB", "key"}};
    expectRefused(Kind::off);
    EXPECT_EQ(world.server.connectionCount(), 0u) << "keys alone turn nothing on";

    world.access->keys.clear();
    world.turnOn("TheMovieDB");
    world.turnOn("TheTVDB");
    expectRefused(Kind::noKey);
    // A key of blanks alone counts as no key, because blanks around a key are cut off, as the
    // pasted token below shows.
    world.access->keys = {{"TheMovieDB", " \n"}, {"TheTVDB", ""}};
    expectRefused(Kind::noKey);
    // A line break inside a key would end the Authorization header and begin another one, so such
    // a key is refused as missing and nothing is sent.
    world.access->keys = {{"TheMovieDB", "a\r\nX-Injected: 1"}, {"TheTVDB", "a\nb"}};
    expectRefused(Kind::noKey);
    EXPECT_EQ(world.server.connectionCount(), 0u);

    world.access->keys = {{"TheMovieDB", "  pasted-token\n"}};
    world.answer({{"/search/movie", movieDBMovieSearch}});
    expectValue(MetadataSearch::movie(world.movieDB(), "x", "en-US").run());
    ASSERT_EQ(world.server.requests().size(), 1u);
    EXPECT_EQ(world.server.requests()[0].header("authorization"), "Bearer pasted-token");
}

std::string nested(std::size_t depth) {
    return R"({"results":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

struct ErrorCase {
    const char* what;
    std::function<Server::Response(const Server&)> response;
    Kind kind;
    // The HTTP status the error must carry, or 0 where something other than the status made the
    // answer fail.
    long status;
};

// Every way an answer can fail gives an error that says so, never an empty list of results.
TEST(CatalogueErrors, AFailedAnswerIsAnErrorNotAnEmptyResult) {
    const std::vector<ErrorCase> cases{
        {"no answer within the time-out",
         [](const Server&) {
             Server::Response r;
             r.hangs = true;
             return r;
         },
         Kind::network, 0},
        {"a server error", [](const Server&) { return Server::Response::json(R"({"status_message":"x"})", 500); },
         Kind::httpStatus, 500},
        {"a refused token", [](const Server&) { return Server::Response::json("{}", 401); }, Kind::httpStatus, 401},
        {"a truncated body",
         [](const Server&) {
             auto r = Server::Response::json(movieDBMovieSearch);
             // The announced length is more than the body holds, so the answer ends early. What
             // did arrive must not be read as a result.
             r.announcedLength = 100000;
             return r;
         },
         Kind::network, 0},
        {"a body over 4 MiB",
         [](const Server&) {
             // This is 4194305 bytes, one over the limit. With no announced length, the excess can
             // be noticed only while the body is being read.
             auto r = Server::Response::json(std::string(4 * 1024 * 1024 + 1, ' '));
             r.unannounced = true;
             return r;
         },
         Kind::unreadable, 0},
        {"a body nested 10,000 deep", [](const Server&) { return Server::Response::json(nested(10000)); },
         Kind::unreadable, 0},
        {"a body that is no JSON", [](const Server&) { return Server::Response::json("<html>"); }, Kind::unreadable, 0},
        {"a redirect to a file", [](const Server&) { return Server::Response::redirect("file:///etc/passwd"); },
         Kind::network, 0},
        {"a redirect loop",
         [](const Server& server) { return Server::Response::redirect(server.baseURL() + "/again"); }, Kind::network,
         0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        CatalogueWorld world;
        world.turnOn("TheMovieDB", "secret-token");
        world.server.setHandler([&](const Server::Request&) { return testCase.response(world.server); });
        const auto error =
            expectError(MetadataSearch::movie(world.movieDB(std::chrono::seconds(1)), "x", "en-US").run());
        EXPECT_EQ(error.kind, testCase.kind) << error.message;
        EXPECT_EQ(error.httpStatus, testCase.status);
        EXPECT_NE(error.message.find("TheMovieDB"), std::string::npos) << error.message;
        EXPECT_EQ(error.message.find("secret-token"), std::string::npos) << error.message;
    }
}

TEST(CatalogueErrors, ABodyWithinTheLimitsIsRead) {
    CatalogueWorld world;
    world.turnOn("TheMovieDB", "t");
    // Sixty nested arrays are parsed, but the one entry of "results" is an array and not a movie,
    // so the list is empty without an error.
    world.answer({{"/search/movie", nested(60)}});
    EXPECT_TRUE(expectValue(MetadataSearch::movie(world.movieDB(), "x", "en-US").run()).empty());
}

} // namespace

} // namespace catalogue
