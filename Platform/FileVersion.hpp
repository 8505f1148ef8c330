#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sys/types.h>

namespace platform {

/// What tells one version of a file from another, as the file system shows it: its identity, size and modification
/// time (a link is followed). A file another program replaced or rewrote has another version; one only read keeps
/// its own.
struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    /// The version of the file the path names now; none when nothing is there.
    static std::optional<FileVersion> of(const std::filesystem::path& path);

    bool operator==(const FileVersion&) const = default;
};

} // namespace platform
