#include "Platform/FileSaveLock.hpp"

#include "Platform/BesideFileName.hpp"
#include "Platform/FileContents.hpp"
#include "Platform/FileIdentity.hpp"
#include "Platform/WriteFully.hpp"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view lockEnding = ".save-lock";
constexpr int lockAttempts = 10;

/// A new lock file at `lockFile`, locked and holding `name` before it appears there; -1 with errno set when none
/// can be made, EEXIST when one stands there already.
int makeLockedFile(const std::filesystem::path& lockFile, const std::string& name) {
    const auto folder = lockFile.has_parent_path() ? lockFile.parent_path() : std::filesystem::path(".");
    // Readable by all, so that a save of another user of the folder can take the lock too.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
    const bool unnamed = fd >= 0;
    // Without unnamed files in the folder, the lock file is made at its name and locked at once.
    if (!unnamed)
        fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !writeFully(fd, name)) {
        const int error = errno;
        if (!unnamed)
            ::unlink(lockFile.c_str());
        ::close(fd);
        errno = error;
        return -1;
    }
    if (unnamed) {
        const std::string opened = "/proc/self/fd/" + std::to_string(fd);
        if (::linkat(AT_FDCWD, opened.c_str(), AT_FDCWD, lockFile.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
    }
    return fd;
}

} // namespace

FileSaveLock::FileSaveLock(const std::filesystem::path& file)
    : lockFile_(lockURL(file)) {
    const std::string name = file.filename().string();
    for (int attempt = 0; attempt < lockAttempts; ++attempt) {
        int fd = ::open(lockFile_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = makeLockedFile(lockFile_, name);
            if (fd >= 0) {
                fd_ = fd;
                state_ = State::taken;
                return;
            }
            if (errno == EEXIST)
                continue;
        }
        if (fd < 0)
            return;
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            state_ = held ? State::heldElsewhere : State::unavailable;
            return;
        }
        // A save that ended removed the file it held meanwhile: the name is free again.
        if (!isOpenedAs(fd, lockFile_)) {
            ::close(fd);
            continue;
        }
        const auto recorded = lockedFile(lockFile_);
        fd_ = fd;
        state_ = recorded && recorded->filename() == file.filename() ? State::takenFromStoppedSave : State::taken;
        return;
    }
    state_ = State::heldElsewhere;
}

FileSaveLock::~FileSaveLock() {
    release();
}

FileSaveLock::FileSaveLock(FileSaveLock&& other) noexcept
    : lockFile_(std::move(other.lockFile_))
    , fd_(std::exchange(other.fd_, -1))
    , state_(other.state_) {}

FileSaveLock& FileSaveLock::operator=(FileSaveLock&& other) noexcept {
    if (this != &other) {
        release();
        lockFile_ = std::move(other.lockFile_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = other.state_;
    }
    return *this;
}

void FileSaveLock::release() {
    if (fd_ < 0)
        return;
    // Removed while still held: a save waiting for the name sees it gone.
    if (isOpenedAs(fd_, lockFile_))
        ::unlink(lockFile_.c_str());
    ::close(std::exchange(fd_, -1));
}

std::filesystem::path FileSaveLock::lockURL(const std::filesystem::path& file) {
    return file.parent_path() / besideFileName(file.filename().string(), lockEnding);
}

bool FileSaveLock::isLockName(const std::string& name) {
    return name.size() > lockEnding.size() + 1 && name.front() == '.' && name.ends_with(lockEnding);
}

std::optional<std::filesystem::path> FileSaveLock::lockedFile(const std::filesystem::path& lockFile) {
    const auto name = readFileContents(lockFile);
    if (!name || name->empty() || name->size() > 255 || name->find('/') != std::string::npos ||
        name->find('\0') != std::string::npos || *name == "." || *name == "..")
        return std::nullopt;
    return lockFile.parent_path() / *name;
}

} // namespace platform
