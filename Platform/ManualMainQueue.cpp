/*
 * Queues functions posted from any thread and runs them one at a time on the thread that made the
 * queue. The shared Loop holds the queue behind a mutex, which is released before a function runs,
 * so that function may post more. Loop is shared so that a thread still holding it as backend can
 * outlive the ManualMainQueue.
 */
#include "Platform/ManualMainQueue.hpp"

#include "Platform/MainQueue.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace platform {

class ManualMainQueue::Loop : public MainQueueBackend {
public:
    void post(std::function<void()> function) override {
        {
            std::lock_guard lock(mutex_);
            if (closed_)
                return; // dropped here, outside the lock
            pending_.push_back(std::move(function));
        }
        posted_.notify_all();
    }

    bool isMainThread() const override { return std::this_thread::get_id() == thread_; }

    /// Takes the next function, waiting until `deadline` for one; empty when none came.
    std::function<void()> next(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        // The condition is checked before waiting, so a function already queued is returned even
        // when the deadline has passed; drain relies on this.
        posted_.wait_until(lock, deadline, [&] { return !pending_.empty(); });
        if (pending_.empty())
            return {};
        auto function = std::move(pending_.front());
        pending_.pop_front();
        return function;
    }

    std::size_t pendingCount() const {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

    // Hands the functions to the caller so that they are destroyed outside the lock: their
    // destructors may run code that posts again.
    std::deque<std::function<void()>> close() {
        std::lock_guard lock(mutex_);
        closed_ = true;
        return std::move(pending_);
    }

    void requireMainThread() const {
        if (!isMainThread())
            throw std::logic_error("a manual main queue runs only on the thread that made it");
    }

private:
    const std::thread::id thread_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> pending_;
    bool closed_ = false;
};

ManualMainQueue::ManualMainQueue()
    : loop_(std::make_shared<Loop>())
    , previous_(MainQueue::installBackend(loop_)) {}

// The order matters: new work goes to the previous backend first, then late posts to this loop are
// refused, and only then are leftovers destroyed, which wakes waiting MainQueue::sync calls.
ManualMainQueue::~ManualMainQueue() {
    MainQueue::installBackend(previous_);
    auto dropped = loop_->close();
    dropped.clear();
}

std::size_t ManualMainQueue::drain() {
    loop_->requireMainThread();
    std::size_t ran = 0;
    while (auto function = loop_->next(std::chrono::steady_clock::time_point::min())) {
        // If this throws, the exception leaves drain and the remaining functions stay queued.
        function();
        ++ran;
    }
    return ran;
}

bool ManualMainQueue::pumpUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) {
    loop_->requireMainThread();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return predicate();
        // Waits at most 10 ms at a time, so a predicate that turns true without a post is still
        // noticed.
        if (auto function =
                loop_->next(std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(10))))
            function();
    }
    return true;
}

std::size_t ManualMainQueue::pendingCount() const {
    return loop_->pendingCount();
}

} // namespace platform
