#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

/// A door that test operations wait at until the test opens it; counts who is waiting.
class Gate {
public:
    void pass() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
        --waiting_;
    }

    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

    /// Waits (up to a few seconds) until `count` callers wait at the door; gives whether they did.
    bool waitForWaiting(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return waiting_ >= count; });
    }

    int waiting() {
        std::lock_guard lock(mutex_);
        return waiting_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int waiting_ = 0;
    bool open_ = false;
};

/// Tracks how many callers are inside at once and the most there ever were.
class Occupancy {
public:
    void enter() {
        std::lock_guard lock(mutex_);
        ++inside_;
        peak_ = std::max(peak_, inside_);
    }
    void leave() {
        std::lock_guard lock(mutex_);
        --inside_;
    }
    int peak() {
        std::lock_guard lock(mutex_);
        return peak_;
    }

private:
    std::mutex mutex_;
    int inside_ = 0;
    int peak_ = 0;
};
