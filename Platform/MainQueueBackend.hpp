#pragma once

#include <functional>

namespace platform {

/// What the main queue needs of an event loop: a way to run a function on a later turn of the loop, and a way to
/// tell whether the calling thread is the loop's thread. The Qt programs and the tests bring their own.
class MainQueueBackend {
public:
    virtual ~MainQueueBackend() = default;

    /// Hands over a function to run on the main thread on a later turn; called from any thread, never blocks on
    /// the main thread. Functions posted from one thread run in the order posted.
    virtual void post(std::function<void()> function) = 0;

    virtual bool isMainThread() const = 0;
};

} // namespace platform
