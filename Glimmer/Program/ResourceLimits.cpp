#include "Glimmer/Program/ResourceLimits.hpp"

#include "Glimmer/Program/ThumbnailerStatus.hpp"
#include "Glimmer/QuickLook/DrawingLimits.hpp"

#include <QImageReader>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void timeLimitReached(int) {
    static const char message[] = "lumora-thumbnailer: time limit reached\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(static_cast<int>(ThumbnailerStatus::drawingFailed));
}

void limitAddressSpace() {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    struct rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    const rlim_t wanted = static_cast<rlim_t>(ResourceLimits::addressSpaceBytes);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted)
        return;
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > wanted) {
        limit.rlim_cur = wanted;
        setrlimit(RLIMIT_AS, &limit);
    }
#endif
}

} // namespace

void ResourceLimits::apply() {
    QImageReader::setAllocationLimit(DrawingLimits::maxPictureMegabytes);
    limitAddressSpace();
    struct sigaction action {};
    action.sa_handler = timeLimitReached;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    alarm(timeLimitSeconds);
}

void ResourceLimits::stopClock() {
    alarm(0);
}
