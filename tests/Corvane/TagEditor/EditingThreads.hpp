#pragma once

#include "Platform/ManualMainQueue.hpp"

#include <cstddef>
#include <functional>

namespace testsupport {

/// Runs `body(t)` for t from 0 to `count` - 1, each on a thread of its own, while the main queue is pumped; returns
/// when every thread has ended and the edition manager has announced its last flush. False when that took over a
/// minute (the threads are joined either way).
bool runEditingThreads(platform::ManualMainQueue& mainQueue, std::size_t count,
                       const std::function<void(std::size_t)>& body);

} // namespace testsupport
