#pragma once

#include <csignal>
#include <pthread.h>
#include <time.h>

namespace platform {

/// Keeps SIGPIPE away from the current thread while it writes to a child that may have stopped reading.
class SigpipeBlock {
public:
    SigpipeBlock() {
        sigemptyset(&set_);
        sigaddset(&set_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &set_, &previous_);
    }
    ~SigpipeBlock() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SigpipeBlock(const SigpipeBlock&) = delete;
    SigpipeBlock& operator=(const SigpipeBlock&) = delete;

    /// Takes the SIGPIPE that a failed write left pending, so it is not delivered when the mask is restored.
    void discardPending() {
        sigset_t pending;
        sigemptyset(&pending);
        if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&set_, nullptr, &now);
        }
    }

private:
    sigset_t set_;
    sigset_t previous_;
};

} // namespace platform
