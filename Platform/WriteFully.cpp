/*
 * Repeats the system's write until the view is empty, cutting off what each call accepted, so a
 * failure can leave the first part of the bytes written.
 */
#include "Platform/WriteFully.hpp"

#include <cerrno>
#include <unistd.h>

namespace platform {

bool writeFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            // A write that returns 0 sets no errno, so one is given here; retrying could loop
            // forever.
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace platform
