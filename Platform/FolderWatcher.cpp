/*
 * Turns bursts of inotify events into single handler calls. The constructor opens both descriptors
 * and places the first watches before it starts the thread, so run() finds all it uses ready. The
 * thread sleeps in poll, discards the events it reads, waits out the gathering time, then renews
 * the watches and calls the handler. The eventfd is there to end that sleep when the destructor
 * asks for a stop.
 */
#include "Platform/FolderWatcher.hpp"

#include "Platform/FolderTreeWalk.hpp"

#include <array>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr std::uint32_t watchedEvents = IN_CREATE | IN_DELETE | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                                        IN_ATTRIB | IN_DELETE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;

/// Reads what is pending; false once the descriptor fails.
bool drain(int descriptor) {
    alignas(inotify_event) std::array<char, 8192> buffer;
    for (;;) {
        const auto count = ::read(descriptor, buffer.data(), buffer.size());
        if (count > 0)
            continue;
        // EAGAIN means the non-blocking queue is empty, the usual way out. EINTR counts as success
        // too, since events left unread make the next poll return at once.
        return count == 0 || errno == EAGAIN || errno == EINTR;
    }
}

} // namespace

FolderWatcher::FolderWatcher(std::filesystem::path root, int maximumDepth, std::chrono::milliseconds gathering,
                             std::function<void()> handler)
    : root_(std::move(root))
    , maximumDepth_(maximumDepth)
    , gathering_(gathering)
    , handler_(std::move(handler)) {
    inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ < 0)
        throw std::system_error(errno, std::generic_category(), "inotify");
    wakeup_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeup_ < 0) {
        // Saved first because close may change errno; the destructor does not run when a
        // constructor throws, so inotify_ is closed here.
        const int error = errno;
        ::close(inotify_);
        throw std::system_error(error, std::generic_category(), "eventfd");
    }
    watchTree();
    thread_ = std::jthread([this](std::stop_token stop) { run(std::move(stop)); });
}

FolderWatcher::~FolderWatcher() {
    thread_.request_stop();
    const std::uint64_t one = 1;
    // run() never reads this counter, so it stays readable and the wake-up holds even if the
    // thread has not reached poll yet.
    [[maybe_unused]] const auto written = ::write(wakeup_, &one, sizeof one);
    if (thread_.joinable())
        thread_.join();
    ::close(wakeup_);
    ::close(inotify_);
}

void FolderWatcher::run(std::stop_token stop) {
    std::array<pollfd, 2> descriptors{pollfd{inotify_, POLLIN, 0}, pollfd{wakeup_, POLLIN, 0}};
    while (!stop.stop_requested()) {
        if (::poll(descriptors.data(), descriptors.size(), -1) < 0 && errno != EINTR)
            return;
        if (stop.stop_requested() || !(descriptors[0].revents & POLLIN))
            continue;
        if (!drain(inotify_))
            return;
        // Gathers what follows the first event, then looks once.
        const auto deadline = std::chrono::steady_clock::now() + gathering_;
        // The deadline is fixed after the first event, so a steady stream of changes cannot put
        // the handler off: with 500 ms of gathering and an event at 300 ms, the next poll waits at
        // most 200 ms.
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || stop.stop_requested())
                break;
            if (::poll(descriptors.data(), descriptors.size(), static_cast<int>(left.count())) > 0 &&
                (descriptors[0].revents & POLLIN))
                drain(inotify_);
        }
        if (stop.stop_requested())
            return;
        // An inotify watch covers one directory, not its subtree, so folders made since the last
        // look get theirs here.
        watchTree();
        handler_();
    }
}

void FolderWatcher::watchTree() {
    ::inotify_add_watch(inotify_, root_.c_str(), watchedEvents);
    walkFolderTree(root_, maximumDepth_, [&](const std::filesystem::directory_entry& entry, bool isFolder) {
        if (isFolder)
            ::inotify_add_watch(inotify_, entry.path().c_str(), watchedEvents);
    });
}

} // namespace platform
