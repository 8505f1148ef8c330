/*
 * Owns a descriptor whose flock marks a regular file as in use, with -1 for none, and deletes a
 * file only after winning that lock.
 */
#include "Platform/FileHold.hpp"

#include "Platform/FileIdentity.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

FileHold::FileHold(const std::filesystem::path& path) {
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
        fd_ = fd;
    else
        close(fd);
}

FileHold::~FileHold() {
    if (fd_ >= 0)
        close(fd_);
}

FileHold::FileHold(FileHold&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

FileHold& FileHold::operator=(FileHold&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool FileHold::holds(const std::filesystem::path& path) const {
    return fd_ >= 0 && isOpenedAs(fd_, path);
}

bool FileHold::removeIfUnheld(const std::filesystem::path& path) {
    const FileHold hold(path);
    // The name is compared again after locking, since another file may have been renamed to it
    // between the open and the lock.
    return hold.holds(path) && unlink(path.c_str()) == 0;
}

} // namespace platform
