/*
 * Counts usable processors as the smaller of the machine's count and the affinity mask's: 16
 * processors with a mask of 4 give 4.
 */
#include "Platform/UsableProcessors.hpp"

#include <algorithm>
#include <sched.h>
#include <thread>

namespace platform {

std::size_t usableProcessors() {
    // hardware_concurrency may return 0 when the count is unknown.
    std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0)
        processors = std::min(processors, static_cast<std::size_t>(std::max(1, CPU_COUNT(&mask))));
    return processors;
}

} // namespace platform
