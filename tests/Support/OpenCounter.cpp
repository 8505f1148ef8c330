/*
 * Watches a file with inotify and, when asked, drains the queued events and adds the openings
 * among them to a running total.
 */
#include "Support/OpenCounter.hpp"

#include <array>
#include <cstring>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

namespace testsupport {

OpenCounter::OpenCounter(const std::filesystem::path& file)
    : descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (descriptor_ < 0 || ::inotify_add_watch(descriptor_, file.c_str(), IN_OPEN | IN_ACCESS | IN_CLOSE) < 0)
        throw std::runtime_error("cannot watch " + file.string() + ": " + std::strerror(errno));
}

OpenCounter::~OpenCounter() {
    ::close(descriptor_);
}

std::size_t OpenCounter::count() {
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        // The descriptor does not block, so an empty queue makes the read fail, which ends the
        // loop.
        const ssize_t got = ::read(descriptor_, buffer.data(), buffer.size());
        if (got <= 0)
            return count_;
        for (ssize_t at = 0; at < got;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            if (event.mask & IN_OPEN)
                ++count_;
            // An event is followed by len bytes of name, so its full size varies.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
        }
    }
}

} // namespace testsupport
