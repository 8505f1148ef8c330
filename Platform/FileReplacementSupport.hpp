#pragma once

#include <filesystem>
#include <string>

namespace platform {

// What the writers that replace a file through a rename share: the error they throw and the flush of the folder.

/// Throws std::system_error for `error` (an errno value), saying `what` failed on `path`.
[[noreturn]] void throwFileError(int error, const std::string& what, const std::filesystem::path& path);

/// Flushes the entries of `folder` to disk, so that a rename in it survives a crash; best effort.
void syncFolder(const std::filesystem::path& folder);

} // namespace platform
