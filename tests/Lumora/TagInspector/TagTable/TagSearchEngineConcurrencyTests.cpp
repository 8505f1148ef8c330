/*
 * Runs the item and stream search engines with real background searches and checks what reaches a
 * client on the test's own thread. A request reports the searching state within the call, while
 * results arrive only when the test pumps events. To hold a search at a known point, a filter
 * blocks at a gate, so later requests pile up behind it. The tests then compare the order of
 * callbacks, the number of filter calls and what remains after the owner is released. The last
 * pair of tests starts this same binary again, to see how a process ends with searches under way.
 */
#include "Lumora/Support/Pump.hpp"
#include "Lumora/TagInspector/TagItemSearchEngine.hpp"
#include "Lumora/TagInspector/TagStreamSearchEngine.hpp"
#include "Support/Command.hpp"
#include "Support/Gate.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using testsupport::pumpUntil;

// The blank goes in front of a name, and only once the text holds something, so two items give
// "EXIF:Make EXIF:Model" and an empty list gives "".
std::string joined(const std::vector<TagItem>& items) {
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : " ") + item.name.rawValue();
    return text;
}

/// A picker's side of an item engine: it owns the engine and writes down what its callbacks saw.
struct ItemClient {
    std::shared_ptr<TagItemSearchEngine> engine = TagItemSearchEngine::make();
    // Entries are added in callback order, so comparing the whole list checks order as well as
    // content.
    std::vector<std::string> log;

    // Registration needs the shared pointer of the client, so the engine can be hooked up only
    // after make_shared. The callbacks take the client as an argument and do not capture the
    // pointer, because a captured one would form a cycle: the client owns the engine that holds
    // the callbacks.
    static std::shared_ptr<ItemClient> make() {
        auto client = std::make_shared<ItemClient>();
        // The size noted is that of the result held at this moment. When a search ends, this
        // callback comes before the new result is in place, so the entry still counts the former
        // one.
        client->engine->registerOnStateChange(client, [](ItemClient& self) {
            self.log.push_back(std::string(self.engine->isSearching() ? "searching" : "idle") + " with " +
                               std::to_string(self.engine->foundTagItems().size()));
        });
        // The suffix marks a result delivered while a later request is still open, which tells an
        // intermediate delivery from the final one.
        client->engine->registerOnTagItemChange(client, [](ItemClient& self) {
            self.log.push_back("found [" + joined(self.engine->foundTagItems()) + "]" +
                               (self.engine->isSearching() ? " while searching" : ""));
        });
        return client;
    }
};

const std::vector<TagItem> makeAndModel{TagItems::itemEXIFMake(), TagItems::itemEXIFModel()};

/// A search of the EXIF make and model whose filter waits at the gate and counts its calls.
struct GatedSearch {
    // Gate and counter are shared because each copy of the filter must reach the same ones, and a
    // search may still hold its copy when this struct is gone.
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);

    // Without a text both items reach the filter, so one full search makes two calls.
    TagItemSearchRequest request() const {
        TagItemSearchRequest request(std::nullopt);
        request.tagItems = makeAndModel;
        request.filter = [gate = gate, calls = calls](const TagItem&) {
            // Counting comes before the wait, so a call still held at the gate is already
            // included.
            ++*calls;
            gate->pass();
            return true;
        };
        return request;
    }
};

TEST(TagSearchEngineConcurrency, StartsIdleWithTheDefaultRequest) {
    const auto engine = TagItemSearchEngine::make();
    EXPECT_FALSE(engine->isSearching());
    EXPECT_TRUE(engine->foundTagItems().empty());
    EXPECT_EQ(engine->request().string, std::nullopt);
    EXPECT_EQ(engine->request().tagItems.size(), TagItem::allCases().size());
    EXPECT_FALSE(engine->request().filter);
}

// The first search is held at the gate, the "model" request waits behind it, and the "make"
// request takes the waiting place. Opening the gate therefore yields two deliveries for three
// requests.
TEST(TagSearchEngineConcurrency, AWaitingSearchIsDroppedAndOnlyTheLastDeliveryEndsTheSearch) {
    const auto client = ItemClient::make();
    const GatedSearch search;
    client->engine->makeRequest(search.request());
    // The later requests must find the first search already running; otherwise it could itself
    // still be waiting and be replaced.
    ASSERT_TRUE(search.gate->waitForWaiting(1)) << "the first search runs";

    auto second = client->engine->request(); // the client changes the text only: list and filter carry over
    second.string = "model";
    client->engine->makeRequest(second);
    auto last = client->engine->request();
    last.string = "make";
    client->engine->makeRequest(last);
    EXPECT_EQ(client->engine->request().string, "make");
    EXPECT_EQ(client->log, (std::vector<std::string>{"searching with 0", "searching with 0", "searching with 0"}))
        << "each request reports the searching state at once";

    search.gate->open();
    ASSERT_TRUE(pumpUntil([&] { return !client->engine->isSearching(); }));
    // The wait above stops as soon as the state is idle, so one more round of events brings in any
    // callback that follows it.
    testsupport::pumpEvents();
    // "idle with 2" counts the make and model of the first search, since the state changes before
    // the last result replaces them.
    EXPECT_EQ(client->log, (std::vector<std::string>{"searching with 0", "searching with 0", "searching with 0",
                                                     "found [EXIF:Make EXIF:Model] while searching", "idle with 2",
                                                     "found [EXIF:Make]"}))
        << "the first delivered, the second dropped, the last delivered last";
    // The first search has no text and passes two items to its filter. The last has the text
    // "make", which leaves one item for the filter, so three calls in all.
    EXPECT_EQ(*search.calls, 2 + 1) << "the dropped search never ran its filter";
}

TEST(TagSearchEngineConcurrency, AnEqualRequestIsSearchedAgainAndAnEmptyResultIsDelivered) {
    const auto client = ItemClient::make();
    TagItemSearchRequest request("make");
    request.tagItems = makeAndModel;
    client->engine->makeRequest(request);
    ASSERT_TRUE(pumpUntil([&] { return !client->engine->isSearching(); }));
    client->engine->makeRequest(request);
    ASSERT_TRUE(pumpUntil([&] { return !client->engine->isSearching(); }));
    request.filter = [](const TagItem&) { return false; };
    client->engine->makeRequest(request);
    ASSERT_TRUE(pumpUntil([&] { return !client->engine->isSearching(); }));
    // Each round counts the result of the round before: 0 at first, then 1 twice. The third round
    // still says "idle with 1" although its own result is empty.
    EXPECT_EQ(client->log, (std::vector<std::string>{"searching with 0", "idle with 0", "found [EXIF:Make]",
                                                     "searching with 1", "idle with 1", "found [EXIF:Make]",
                                                     "searching with 1", "idle with 1", "found []"}));
    EXPECT_TRUE(client->engine->foundTagItems().empty());
}

TEST(TagSearchEngineConcurrency, AClientReleasedMidSearchTakesItsEngineOnceTheRunningSearchEnded) {
    struct Client {
        std::shared_ptr<TagItemSearchEngine> engine = TagItemSearchEngine::make();
        // The counter lives outside the client, so it can be read after the client is gone.
        int* calls;
    };
    int calls = 0;
    auto client = std::make_shared<Client>(Client{TagItemSearchEngine::make(), &calls});
    client->engine->registerOnStateChange(client, [](Client& self) { ++*self.calls; });
    client->engine->registerOnTagItemChange(client, [](Client& self) { ++*self.calls; });
    const GatedSearch search;
    // Every copy of the requests goes with the searches that hold them.
    auto requests = std::make_shared<int>();
    {
        auto request = search.request();
        // The extra capture ties a reference count to each copy of the filter, so the test can see
        // when the last request has been destroyed.
        request.filter = [filter = request.filter, requests](const TagItem& item) { return filter(item); };
        client->engine->makeRequest(request);
        ASSERT_TRUE(search.gate->waitForWaiting(1));
        client->engine->makeRequest(request);
    }
    // Both calls are state changes, one per request; no result can arrive while the gate is shut.
    EXPECT_EQ(calls, 2);

    const std::weak_ptr<TagItemSearchEngine> engine = client->engine;
    // Giving up the test's own reference leaves only those held by the searches, so the weak
    // pointer expires exactly when they are gone.
    const std::weak_ptr<int> searches = std::exchange(requests, nullptr);
    // The running search can only end once the gate opens, after the release has begun.
    std::thread opener([&, engine] {
        // The engine's weak pointer expires when its last owner lets go, before its destructor has
        // finished. The limit of 10000 turns of at least 1 ms opens the gate in the end even if
        // the engine stays alive, so the test fails and does not hang.
        for (int turn = 0; turn < 10000 && !engine.expired(); ++turn)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        search.gate->open();
    });
    // This has to wait for the search held at the gate, which is why another thread opens it.
    client.reset();
    EXPECT_TRUE(engine.expired()) << "the engine goes with its client";
    EXPECT_TRUE(searches.expired()) << "the running search ended and the waiting one was dropped";
    opener.join();
    testsupport::pumpEvents();
    EXPECT_EQ(calls, 2) << "no callback after the release";
    // The running search has two items, so it makes one or two calls depending on where it ends.
    EXPECT_LE(*search.calls, 2) << "the waiting search never ran";
}

TEST(TagSearchEngineConcurrency, RapidRequestsDeliverInRequestOrderAndEndWithTheLast) {
    struct Client {
        std::shared_ptr<TagItemSearchEngine> engine = TagItemSearchEngine::make();
        std::vector<std::size_t> delivered;
        int stateChanges = 0;
    };
    const auto client = std::make_shared<Client>();
    client->engine->registerOnStateChange(client, [](Client& self) { ++self.stateChanges; });
    // Stores the catalogue position of the one item found, which equals the index of its request.
    // A failed assertion here leaves only the callback, not the test.
    client->engine->registerOnTagItemChange(client, [](Client& self) {
        const auto& found = self.engine->foundTagItems();
        ASSERT_EQ(found.size(), 1u);
        self.delivered.push_back(
            static_cast<std::size_t>(std::find(TagItem::allCases().begin(), TagItem::allCases().end(), found.front()) -
                                     TagItem::allCases().begin()));
    });
    const std::size_t requests = 200;
    for (std::size_t index = 0; index < requests; ++index) {
        // Each request searches the catalogue item at its own position, so that a result names its request.
        TagItemSearchRequest request(index % 2 ? std::optional<std::string>(" ") : std::nullopt);
        // Odd requests carry a blank text and even ones none, and both let the item through.
        // Request 3 therefore finds just the item at position 3.
        request.tagItems = {TagItem::allCases()[index]};
        client->engine->makeRequest(request);
    }
    ASSERT_TRUE(pumpUntil([&] { return !client->engine->isSearching(); }));
    testsupport::pumpEvents();
    ASSERT_FALSE(client->delivered.empty());
    // Sorted and without equal neighbours means strictly rising. Gaps are allowed, because a
    // waiting request may be replaced before it runs.
    EXPECT_TRUE(std::is_sorted(client->delivered.begin(), client->delivered.end()));
    EXPECT_EQ(std::adjacent_find(client->delivered.begin(), client->delivered.end()), client->delivered.end());
    EXPECT_EQ(client->delivered.back(), requests - 1);
    // The loop pumps no events, so the state stays at searching throughout: 200 reports, then one
    // change to idle, makes 201.
    EXPECT_EQ(client->stateChanges, static_cast<int>(requests) + 1) << "one per request and one at the end";
}

TEST(TagSearchEngineConcurrency, StreamEngineFindsTheRawStreams) {
    struct Client {
        std::shared_ptr<TagStreamSearchEngine> engine = TagStreamSearchEngine::make();
        std::vector<std::vector<TagStream>> results;
    };
    const auto client = std::make_shared<Client>();
    client->engine->registerOnTagItemChange(
        client, [](Client& self) { self.results.push_back(self.engine->foundTagStreams()); });
    EXPECT_EQ(client->engine->request().tagStreams, TagStream::allCases());
    client->engine->makeRequest(TagStreamSearchRequest("raw"));
    EXPECT_TRUE(client->engine->isSearching());
    ASSERT_TRUE(pumpUntil([&] { return !client->engine->isSearching(); }));
    ASSERT_EQ(client->results.size(), 1u);
    std::vector<std::string> names;
    for (const auto& stream : client->results.front())
        names.push_back(stream.rawValue);
    // Letter case does not matter and the match may stand anywhere, as in "CanonRaw" and "Rawzor".
    EXPECT_EQ(names,
              (std::vector<std::string>{"CanonRaw", "KyoceraRaw", "MinoltaRaw", "PanasonicRaw", "Rawzor", "SigmaRaw"}));
}

// Run by the test below as a separate process: pickers close while their whole-catalogue searches run, and the
// program ends at once.
TEST(TagSearchEngineExitChild, EndsWhileWholeCatalogueSearchesRun) {
    // In a normal run the variable is unset and the test is skipped; the parent test sets it for
    // the child process.
    if (!std::getenv("LUMORA_SEARCH_EXIT_CHILD"))
        GTEST_SKIP() << "only run as a child of another test";
    for (const char* text : {"date", "a", "exif make"}) {
        // The client is a temporary, so it and its engine are destroyed at the end of this
        // statement, just after the search was requested.
        ItemClient::make()->engine->makeRequest(TagItemSearchRequest(text));
        const auto streams = TagStreamSearchEngine::make();
        streams->makeRequest(TagStreamSearchRequest(text));
    }
}

TEST(TagSearchEngineConcurrency, AProgramEndingMidSearchExitsCleanly) {
    const testsupport::ScopedEnvironment child("LUMORA_SEARCH_EXIT_CHILD", "1");
    for (int run = 0; run < 20; ++run) {
        // The path names the running test binary, and the filter selects only the child test, so
        // the child does not start further processes. Its exit status is the whole result.
        const auto result = testsupport::runCommand(
            {"/proc/self/exe", "--gtest_filter=TagSearchEngineExitChild.EndsWhileWholeCatalogueSearchesRun"});
        ASSERT_EQ(result.status, 0) << "run " << run << ":\n" << result.err;
    }
}

} // namespace
