#pragma once

#include "Platform/OperationQueue.hpp"

#include <cstddef>
#include <functional>

/// A background queue that runs one function at a time, in the order added, on a worker thread of its own.
/// Table models run their reloads on one.
class SingleOperationQueue {
public:
    SingleOperationQueue();

    /// Drops the functions still waiting; the running one goes on.
    void cancelPreviousOperations();
    /// Queues the function and returns at once.
    void addOperation(std::function<void()> operation);
    /// Blocks until nothing waits or runs; never from one of this queue's own functions.
    void waitUntilAllOperationsAreFinished();
    /// Functions waiting or running right now.
    std::size_t operationCount() const;

private:
    platform::OperationQueue queue_;
};
