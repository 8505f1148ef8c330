/*
 * Moves searches from the main thread to a one-at-a-time queue and brings their results back as
 * numbered deliveries. The request is shared as const, so the worker reads it without a lock.
 */
#include "Lumora/TagInspector/TagSearchEngine.hpp"

#include "Lumora/TagInspector/TagItemSearchRequest.hpp"
#include "Lumora/TagInspector/TagStreamSearchRequest.hpp"
#include "Platform/MainQueue.hpp"

#include <optional>

namespace {

// A copy runs, so that a callback may replace itself.
void call(const std::function<void()>& callback) {
    if (const auto copy = callback)
        copy();
}

} // namespace

template <class Request>
TagSearchEngine<Request>::TagSearchEngine()
    : privateRequest(std::make_shared<const Request>(std::nullopt))
    , privateQueue(1) {}

// The worker never waits for the main thread, so the queue's destructor, which waits for the running search, cannot
// deadlock.
template <class Request> TagSearchEngine<Request>::~TagSearchEngine() {
    privateQueue.cancelAllOperations();
    privateStop.request_stop();
}

template <class Request> void TagSearchEngine<Request>::makeRequest(Request request) {
    privateQueue.cancelAllOperations();
    privateRequest = std::make_shared<const Request>(std::move(request));
    privateIsSearching = true;
    const auto number = ++requestCount;
    call(privateOnStateChange);
    privateQueue.addOperation(
        [engine = this->weak_from_this(), request = privateRequest, stop = privateStop.get_token(), number] {
            // The capture runs `perform` here on the worker; only the finished result is passed to
            // the main queue.
            platform::MainQueue::async([engine, found = request->perform(stop), number]() mutable {
                if (const auto strong = engine.lock())
                    strong->deliver(std::move(found), number);
            });
        });
}

template <class Request> void TagSearchEngine<Request>::deliver(std::vector<Element> found, std::uint64_t number) {
    // With request 2 made while 1 is running, delivery 1 still stores its result but the engine
    // keeps reading as searching; delivery 2 matches the count and ends that.
    if (number == requestCount) {
        privateIsSearching = false;
        call(privateOnStateChange);
    }
    privateFound = std::move(found);
    call(privateOnTagItemChange);
}

// The member bodies are visible only here, so each further request type needs its own
// instantiation.
template class TagSearchEngine<TagItemSearchRequest>;
template class TagSearchEngine<TagStreamSearchRequest>;
