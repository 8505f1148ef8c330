#pragma once

#include <mutex>
#include <shared_mutex>
#include <utility>

namespace platform {

/// Guards the mutable fields of one shared object: reads share the lock, writes run alone.
/// Blocks never nest on one queue; results are returned by value so nothing guarded escapes the lock.
class AtomicQueue {
public:
    template <class F> auto read(F&& block) const {
        std::shared_lock lock(mutex_);
        return std::forward<F>(block)();
    }

    template <class F> auto write(F&& block) {
        std::unique_lock lock(mutex_);
        return std::forward<F>(block)();
    }

private:
    mutable std::shared_mutex mutex_;
};

} // namespace platform
