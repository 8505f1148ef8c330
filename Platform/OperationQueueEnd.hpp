#pragma once

#include <chrono>
#include <functional>

namespace platform {

/// Ends the work of every operation queue of the process before it returns from main: drops what waits, again and
/// again, and waits at most `bound` for what runs, calling `runMainQueue` meanwhile (an operation may be waiting
/// for the main thread). True when nothing runs any more. On the main thread, once its loop has ended.
bool finishAllOperationQueues(std::chrono::milliseconds bound, const std::function<void()>& runMainQueue);

} // namespace platform
