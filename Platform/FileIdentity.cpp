/*
 * Compares device and inode numbers to tell whether names or open descriptors mean the same file.
 */
#include "Platform/FileIdentity.hpp"

#include <sys/stat.h>

namespace platform {

std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, S_ISLNK(info.st_mode)};
}

bool isOpenedAs(int fd, const std::filesystem::path& path) {
    struct stat opened {
    }, named{};
    // Both numbers must match, since inode numbers are unique only within one device.
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace platform
