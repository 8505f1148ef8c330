#pragma once

#include <ctime>
#include <filesystem>
#include <optional>

namespace platform {

/// The access and modification times of a file to the nanosecond, to give a new copy of the file the times of the
/// one it replaces.
struct FileTimes {
    struct timespec accessed {};
    struct timespec modified {};

    /// The times of the file the path names (a symbolic link is followed); none when it cannot be examined.
    static std::optional<FileTimes> of(const std::filesystem::path& path);
    /// Sets the times on the file the path names; whether the file system took them.
    bool applyTo(const std::filesystem::path& path) const;
    /// Sets the access time alone: a read of the file moves it (under "relatime", when it is older than the file's
    /// last change, as it is once the times are given back).
    bool applyAccessTo(const std::filesystem::path& path) const;
};

} // namespace platform
