/*
 * Waits for an exclusive flock on a lock file and gives it up by closing the descriptor.
 */
#include "Platform/FileLock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace platform {

FileLock::FileLock(const std::filesystem::path& lockFile) {
    fd_ = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open the lock file " + lockFile.string());
    while (flock(fd_, LOCK_EX) != 0) {
        // A signal interrupted the wait, so it is started again.
        if (errno == EINTR)
            continue;
        // Saved first, since close may overwrite errno.
        const int error = errno;
        close(fd_);
        throw std::system_error(error, std::generic_category(), "cannot lock " + lockFile.string());
    }
}

FileLock::~FileLock() {
    close(fd_);
} // closing the file releases the lock

} // namespace platform
