#pragma once

#include "Lumora/MapSection/MapBarPins.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {
class OperationQueue;
} // namespace platform

/// Makes the map bar's pins on a queue of its own, one request at a time: a new request drops the requests still
/// waiting, and each result is handed to its completion on a later turn of the main queue, unless the loader is gone
/// by then.
/// Nothing waits for the queue: a loader released while a request runs lets it end on its own thread. Use it on
/// the main thread.
class MapBarPinLoader {
public:
    using Work = std::function<MapBarPins()>;
    using Completion = std::function<void(MapBarPins)>;

    MapBarPinLoader();
    ~MapBarPinLoader();
    MapBarPinLoader(const MapBarPinLoader&) = delete;
    MapBarPinLoader& operator=(const MapBarPinLoader&) = delete;

    /// Queues `work` (it runs on the loader's thread) after dropping the requests still waiting.
    void load(Work work, Completion completion);
    /// Queues the pins of these files.
    void load(std::vector<MapBarPins::File> files, bool displaysOtherItems, Completion completion);
    /// Requests waiting or running now.
    std::size_t operationCount() const;

private:
    std::shared_ptr<platform::OperationQueue> queue_;
    /// Alive as long as the loader: a result whose token is gone is dropped.
    std::shared_ptr<bool> token_;
};
