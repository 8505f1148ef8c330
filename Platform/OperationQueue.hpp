#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// Runs added functions on its own worker threads, at most `maxConcurrentOperationCount` at a time, starting them
/// in the order added. Workers are made on demand and belong to this queue alone, so an operation may block on
/// sub-operations of another queue or on a child process without starving anyone else.
///
/// An operation that throws is reported on standard error; the queue goes on with the next one.
class OperationQueue {
public:
    /// What finishAllOperationQueues does with the operations still queued when the program ends.
    enum class AtProgramEnd {
        dropQueued,   ///< work that can be asked again later (reads, loads, searches)
        finishQueued, ///< work the user asked for that must land (short writes of settings)
    };

    explicit OperationQueue(std::size_t maxConcurrentOperationCount = 1, std::string name = {},
                            AtProgramEnd atProgramEnd = AtProgramEnd::dropQueued);
    /// Waits for every operation queued or running (except the calling one, when called from an operation of this
    /// queue), then ends the workers.
    ~OperationQueue();
    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;

    /// Queues a function and returns at once.
    void addOperation(std::function<void()> operation);

    /// Drops every operation still queued: none of them will run. Running operations go on; operations added
    /// afterwards run normally.
    void cancelAllOperations();

    /// Blocks until nothing is queued or running. Throws std::logic_error when called from one of this queue's own
    /// operations (it would wait for itself).
    void waitUntilAllOperationsAreFinished();

    /// Operations queued or running right now.
    std::size_t operationCount() const;

    std::size_t maxConcurrentOperationCount() const;
    const std::string& name() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace platform
