/*
 * Looks for what would stop a rename over a file and words it for a message. The checks go from
 * the file to its folder, the volume and the permissions, and the first hit is returned. A check
 * that cannot be made counts as no obstacle.
 */
#include "Platform/FileReplacementRefusal.hpp"

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

namespace {

/// The inode flags of the file or folder; none when the file system keeps none.
std::optional<int> inodeFlags(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    int flags = 0;
    const bool read = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return read ? std::optional(flags) : std::nullopt;
}

std::optional<std::string> flagRefusal(const std::filesystem::path& path, const std::string& what) {
    const auto flags = inodeFlags(path);
    if (flags && (*flags & FS_IMMUTABLE_FL))
        return what + " is immutable";
    if (flags && (*flags & FS_APPEND_FL))
        return what + " is append-only";
    return std::nullopt;
}

} // namespace

std::optional<std::string> fileReplacementRefusal(const std::filesystem::path& file) {
    struct stat status {};
    // Only ENOENT proves the file absent; other failures give no reason.
    if (::stat(file.c_str(), &status) != 0)
        return errno == ENOENT ? std::optional<std::string>("the file does not exist") : std::nullopt;
    if (S_ISDIR(status.st_mode))
        return "the file is a folder";
    // A bare name such as "a.jpg" has an empty parent path, which the system calls would not
    // accept.
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    if (auto refusal = flagRefusal(file, "the file"))
        return refusal;
    if (auto refusal = flagRefusal(folder, "its folder"))
        return refusal;
    struct statvfs volume {};
    if (::statvfs(folder.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY))
        return "the file system is read-only";
    if (::access(folder.c_str(), W_OK | X_OK) != 0 && errno == EACCES)
        return "its folder is not writable";
    return std::nullopt;
}

} // namespace platform
