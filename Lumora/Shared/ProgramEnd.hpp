#pragma once

#include <chrono>

/// The end of a program's main: the background work of the tasks and queues ends before main returns, so that no
/// worker runs while the static objects are destroyed.
class ProgramEnd {
public:
    /// How long the work may take to end, in all.
    static constexpr std::chrono::seconds bound{10};

    /// Lets the listed tasks end (they may be writing files), then drops what waits on every queue (but on those that
    /// finish their queued work) and waits for what runs, running the main queue all along, for at most `bound`; then
    /// takes the main queue away and gives `status`. When work still runs after that, the process ends here with
    /// `status`, leaving its static objects as they are. On the main thread, after its loop.
    static int finish(int status);
};
