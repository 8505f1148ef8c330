#pragma once

#include <filesystem>
#include <optional>
#include <sys/types.h>

namespace platform {

/// What tells one file from another: its device and inode, as the file system gives them for the path itself (a
/// symbolic link is not followed). A file replaced by a rename has a new identity; one rewritten in place keeps it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool isSymbolicLink = false;

    bool operator==(const FileIdentity&) const = default;
};

/// The identity of whatever the path names; none when nothing is there or it cannot be examined.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path);

/// Whether the path (not followed when it is a symbolic link) names the file open at `fd`.
bool isOpenedAs(int fd, const std::filesystem::path& path);

} // namespace platform
