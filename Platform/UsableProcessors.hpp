#pragma once

#include <cstddef>

namespace platform {

/// The processors this process may run on: those of its affinity mask (as `taskset` sets it), no more than the
/// machine has; at least 1.
std::size_t usableProcessors();

} // namespace platform
