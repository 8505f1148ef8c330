/*
 * Bounds the process and turns running out of time or crashing into one line on standard error and
 * an exit status. The messages naming the input are built first, then the signal handlers are set,
 * and the alarm starts last.
 */
#include "Glimmer/Program/ResourceLimits.hpp"

#include "Glimmer/Program/ThumbnailerStatus.hpp"
#include "Glimmer/QuickLook/DrawingLimits.hpp"
#include "Platform/ProcessLimits.hpp"

#include <QImageReader>

#include <csignal>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// Written before the handlers that print them are set, and never changed afterwards.
std::string outOfTime;
std::string crashed;

// Runs inside signal handlers, so it uses only write and _exit, which are safe there; exit would
// run destructors and flush streams in an interrupted process.
[[noreturn]] void failWith(std::string_view message) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message.data(), message.size());
    ::_exit(static_cast<int>(ThumbnailerStatus::drawingFailed));
}

void timeLimitReached(int) {
    failWith(std::string_view("lumora-thumbnailer: time limit reached\n"));
}

void processorTimeUsedUp(int) {
    failWith(outOfTime);
}

void decodeCrashed(int) {
    failWith(crashed);
}

// The sanitizers report crashes themselves.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitizersReportCrashes = true;
#else
constexpr bool sanitizersReportCrashes = false;
#endif

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

void ResourceLimits::apply(const std::filesystem::path& input) {
    QImageReader::setAllocationLimit(DrawingLimits::maxPictureMegabytes);
    platform::ProcessLimits::limitAddressSpace(addressSpaceBytes);
    const std::string named = "lumora-thumbnailer: " + input.string() + ": ";
    // Built ahead because joining strings allocates, which a handler must not do: the signal may
    // have interrupted the allocator.
    outOfTime = named + "time limit reached: the decoder ran out of time on the file\n";
    crashed = named + "the decoder crashed on the file\n";
    handle(SIGXCPU, processorTimeUsedUp);
    if (!sanitizersReportCrashes)
        for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
            handle(signal, decodeCrashed);
    // Set before the alarm, since an unhandled SIGALRM would end the process without a message.
    handle(SIGALRM, timeLimitReached);
    alarm(timeLimitSeconds);
}

void ResourceLimits::stopClock() {
    // Zero cancels the pending alarm; the other limits and the handlers stay in force.
    alarm(0);
}
