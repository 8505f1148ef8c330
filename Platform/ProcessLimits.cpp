#include "Platform/ProcessLimits.hpp"

#include <sys/resource.h>

namespace platform {

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
namespace {

/// Lowers the soft limit to `wanted` and the hard one to `hard`, where they are higher.
void lower(int resource, rlim_t wanted, rlim_t hard) {
    struct rlimit limit {};
    if (getrlimit(resource, &limit) != 0)
        return;
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max > hard)
        limit.rlim_max = hard;
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > wanted)
        limit.rlim_cur = wanted < limit.rlim_max ? wanted : limit.rlim_max;
    setrlimit(resource, &limit);
}

} // namespace
#endif

void ProcessLimits::limitAddressSpace([[maybe_unused]] std::uint64_t bytes) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    lower(RLIMIT_AS, static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes));
#endif
}

void ProcessLimits::allowProcessorTime(unsigned seconds) {
    struct rusage usage {};
    struct rlimit limit {};
    if (getrusage(RUSAGE_SELF, &usage) != 0 || getrlimit(RLIMIT_CPU, &limit) != 0)
        return;
    // Whole seconds used, rounded up, so that the allowance is never short.
    const rlim_t used = static_cast<rlim_t>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1;
    const rlim_t wanted = used + seconds;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY || wanted < limit.rlim_max ? wanted : limit.rlim_max;
    setrlimit(RLIMIT_CPU, &limit);
}

} // namespace platform
