/*
 * Turns the immutable flag on for a path at construction and off again at destruction, provided
 * that turning it on succeeded.
 */
#include "Support/ImmutableFlag.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testsupport {

namespace {

bool changeFlag(const std::filesystem::path& path, bool immutable) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool changed = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (changed) {
        // Changes this one bit only; the other flags just read are written back as they were.
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        changed = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return changed;
}

} // namespace

ImmutableFlag::ImmutableFlag(std::filesystem::path path)
    : path_(std::move(path))
    , set_(changeFlag(path_, true)) {}

ImmutableFlag::~ImmutableFlag() {
    if (set_)
        changeFlag(path_, false);
}

} // namespace testsupport
