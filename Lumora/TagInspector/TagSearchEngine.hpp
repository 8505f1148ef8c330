#pragma once

#include "Platform/OperationQueue.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <type_traits>
#include <vector>

/// The background search of a picker over catalogue items or streams, one engine per client, used on the main
/// thread only. Each request drops the searches still waiting; searches run one at a time on the engine's own
/// queue and their results reach the main thread in request order. The engine reads as searching until the result
/// of the last request made is delivered. Callbacks hold their client weakly. An engine that goes away drops its
/// waiting searches and stops the running one before it is gone, so no search outlives its engine.
template <class Request> class TagSearchEngine : public std::enable_shared_from_this<TagSearchEngine<Request>> {
public:
    using Element = typename Request::Element;

    TagSearchEngine(const TagSearchEngine&) = delete;
    TagSearchEngine& operator=(const TagSearchEngine&) = delete;

    /// The last request made; the default request (no text, the whole list) at first.
    const Request& request() const { return *privateRequest; }
    bool isSearching() const { return privateIsSearching; }

    /// Replaces the callback run when `isSearching()` changes; it runs only while the client lives.
    template <class Client>
    void registerOnStateChange(const std::shared_ptr<Client>& client,
                               std::type_identity_t<std::function<void(Client&)>> callback) {
        privateOnStateChange = weakly(client, std::move(callback));
    }
    /// Replaces the callback run after a new result was stored; it runs only while the client lives.
    template <class Client>
    void registerOnTagItemChange(const std::shared_ptr<Client>& client,
                                 std::type_identity_t<std::function<void(Client&)>> callback) {
        privateOnTagItemChange = weakly(client, std::move(callback));
    }

    /// Drops the searches not started yet, stores the request, reads as searching (the state callback runs at
    /// once) and queues the search.
    void makeRequest(Request request);

protected:
    TagSearchEngine();
    ~TagSearchEngine();

    /// The result of the last search delivered; empty at first.
    const std::vector<Element>& found() const { return privateFound; }

private:
    using Callback = std::function<void()>;

    template <class Client>
    static Callback weakly(const std::shared_ptr<Client>& client, std::function<void(Client&)> callback) {
        return [weak = std::weak_ptr<Client>(client), callback = std::move(callback)] {
            if (const auto strong = weak.lock())
                callback(*strong);
        };
    }

    /// On the main queue, in request order. Only the last request's delivery ends the searching state.
    void deliver(std::vector<Element> found, std::uint64_t number);

    std::vector<Element> privateFound;
    bool privateIsSearching = false;
    /// Shared, unchanged, with the search that runs it.
    std::shared_ptr<const Request> privateRequest;
    Callback privateOnStateChange;
    Callback privateOnTagItemChange;
    /// Requests made so far; a delivery carries the number of its request.
    std::uint64_t requestCount = 0;
    /// Requested when the engine goes: the running search ends early.
    std::stop_source privateStop;
    /// Last, so that it goes first: its destructor waits for the running search.
    platform::OperationQueue privateQueue;
};
