#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The whole content of the file at `path` (symbolic links followed); none when it cannot be opened or read,
/// also for a folder.
std::optional<std::string> readFileContents(const std::filesystem::path& path);

/// The whole content of the file at `path`, as `readFileContents`; throws std::filesystem::filesystem_error with
/// `what`, the path and the system's own reason (no such file, permission denied, is a directory) when it cannot be
/// read.
std::string readFileContentsOrThrow(const std::filesystem::path& path, const std::string& what);

} // namespace platform
