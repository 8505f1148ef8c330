#include "Glimmer/Program/ResourceLimits.hpp"

#include "Glimmer/Program/ThumbnailerStatus.hpp"
#include "Glimmer/QuickLook/DrawingLimits.hpp"
#include "Platform/ProcessLimits.hpp"

#include <QImageReader>

#include <csignal>
#include <unistd.h>

namespace {

void timeLimitReached(int) {
    static const char message[] = "lumora-thumbnailer: time limit reached\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(static_cast<int>(ThumbnailerStatus::drawingFailed));
}

} // namespace

void ResourceLimits::apply() {
    QImageReader::setAllocationLimit(DrawingLimits::maxPictureMegabytes);
    platform::ProcessLimits::limitAddressSpace(addressSpaceBytes);
    struct sigaction action {};
    action.sa_handler = timeLimitReached;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    alarm(timeLimitSeconds);
}

void ResourceLimits::stopClock() {
    alarm(0);
}
