#pragma once

#include <chrono>
#include <functional>

namespace testsupport {

/// Runs the Qt event loop (queued calls, timers, deferred deletions) until `predicate` holds or the timeout
/// passes (long enough for a catalogue search under the sanitizers on a busy machine); gives the predicate's last
/// answer. Never blocks on anything but the loop.
bool pumpUntil(const std::function<bool()>& predicate,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(30000));

/// Runs the events pending now, deferred deletions included, without waiting for new ones.
void pumpEvents();

/// Pumps the event loop until the shared task manager lists no task (announcements of their ends delivered);
/// false when tasks are still listed after the timeout.
bool waitForTasksIdle(std::chrono::milliseconds timeout = std::chrono::milliseconds(60000));

} // namespace testsupport
