/*
 * Owns both descriptors of a pipe, with -1 marking a closed end, and reads from it without waiting
 * when a child writes.
 */
#include "Platform/Pipe.hpp"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace platform {

Pipe::Pipe(Use use) {
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    read_ = ends[0];
    write_ = ends[1];
    // Only the read end is made non-blocking; the child's writes still block when the pipe is
    // full.
    if (use == Use::childWrites)
        fcntl(read_, F_SETFL, fcntl(read_, F_GETFL) | O_NONBLOCK);
}

Pipe::~Pipe() {
    closeReadEnd();
    closeWriteEnd();
}

void Pipe::closeReadEnd() {
    if (read_ >= 0)
        close(read_);
    // Forgetting the number keeps a second call or the destructor from closing a descriptor since
    // reused.
    read_ = -1;
}

void Pipe::closeWriteEnd() {
    if (write_ >= 0)
        close(write_);
    write_ = -1;
}

std::string Pipe::readAvailable(bool& atEnd, size_t limit) const {
    atEnd = false;
    std::string bytes(limit, '\0');
    for (;;) {
        const ssize_t count = read(read_, bytes.data(), bytes.size());
        if (count > 0) {
            bytes.resize(static_cast<size_t>(count));
            return bytes;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // A count of 0 comes only once every write end is closed, including our own copy.
        atEnd = count == 0 || errno != EAGAIN;
        return {};
    }
}

} // namespace platform
