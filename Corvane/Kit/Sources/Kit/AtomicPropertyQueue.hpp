#pragma once

#include "Platform/AtomicQueue.hpp"
#include "Platform/MainQueue.hpp"

#include <functional>
#include <utility>

/// Guards the mutable fields of one shared object of the framework: reads run side by side, a write waits for
/// what came before and runs alone. A block never submits another block to this or any other object's queue;
/// what must follow a write goes to the main queue through `mainAsync`.
class AtomicPropertyQueue {
public:
    /// The name every such queue bears.
    static constexpr const char* label = "Corvane.AtomicPropertyQueue.syncQueue";

    /// Runs the block under the shared lock and gives its result; what it throws is passed on.
    template <class F> auto read(F&& block) const { return queue_.read(std::forward<F>(block)); }

    /// Runs the block alone and gives its result; what it throws is passed on.
    template <class F> auto write(F&& block) const { return queue_.write(std::forward<F>(block)); }

    /// Runs the block on the main thread and gives its result: in place on the main thread, else waits for it.
    template <class F> static auto mainSync(F&& block) { return platform::MainQueue::sync(std::forward<F>(block)); }

    /// Hands the block to a later turn of the main loop and returns at once; never runs it in place.
    static void mainAsync(std::function<void()> block) { platform::MainQueue::async(std::move(block)); }

private:
    mutable platform::AtomicQueue queue_;
};
