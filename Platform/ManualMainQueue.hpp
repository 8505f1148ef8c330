#pragma once

#include "Platform/MainQueueBackend.hpp"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

/// A main loop that the owner runs by hand: the thread that makes it is the main thread, and posted functions run
/// only inside drain() or pumpUntil() on that thread. Making one installs it as the MainQueue backend; destroying
/// it puts the previous backend back and drops what it did not run (a MainQueue::sync waiting on it then throws).
/// For tests, and for programs without an event loop of their own.
class ManualMainQueue {
public:
    ManualMainQueue();
    ~ManualMainQueue();
    ManualMainQueue(const ManualMainQueue&) = delete;
    ManualMainQueue& operator=(const ManualMainQueue&) = delete;

    /// Runs posted functions until none is left, also those posted meanwhile; gives how many ran.
    /// Only on the main thread (std::logic_error elsewhere).
    std::size_t drain();

    /// Runs posted functions as they come until `predicate` holds (checked first and after each function) or the
    /// timeout passes; gives the predicate's last answer. Only on the main thread.
    bool pumpUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout);

    /// Functions posted and not run yet.
    std::size_t pendingCount() const;

    class Loop;

private:
    std::shared_ptr<Loop> loop_;
    std::shared_ptr<MainQueueBackend> previous_;
};

} // namespace platform
