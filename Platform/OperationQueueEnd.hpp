#pragma once

#include <chrono>
#include <functional>

namespace platform {

/// Ends the work of every operation queue of the process before it returns from main: drops what waits (but on the
/// queues that finish their queued work), again and again, and waits at most `bound` for what runs, calling
/// `runMainQueue` meanwhile (an operation may be waiting for the main thread). True when nothing runs any more. On
/// the main thread, once its loop has ended.
bool finishAllOperationQueues(std::chrono::milliseconds bound, const std::function<void()>& runMainQueue);

/// The last step of a main: finishAllOperationQueues, then takes the main queue away and gives `status`. When work
/// still runs after `bound`, says so on standard error and ends the process here with `status`, leaving its static
/// objects as they are (a worker may still use them).
int endAllOperationQueues(int status, std::chrono::milliseconds bound, const std::function<void()>& runMainQueue);

} // namespace platform
