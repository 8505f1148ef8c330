#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace platform {

// What the writers that replace a file through a rename share: the error they throw and the flush of the folder.

/// Throws std::system_error for `error` (an errno value), saying `what` failed on `path`.
[[noreturn]] void throwFileError(int error, const std::string& what, const std::filesystem::path& path);

/// The process's umask, read without changing it (the `Umask:` line of /proc/self/status); 077 when it cannot be
/// read, so that no file comes out wider than the umask would allow.
mode_t processUmask();

/// The permission bits of a file written in place of `path`: those of `path`, or 0666 less the umask when it does
/// not exist.
mode_t replacementMode(const std::filesystem::path& path);

/// Flushes the entries of `folder` to disk, so that a rename in it survives a crash; best effort.
void syncFolder(const std::filesystem::path& folder);

} // namespace platform
