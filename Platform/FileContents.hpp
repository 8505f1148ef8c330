#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The whole content of the file at `path` (symbolic links followed); none when it cannot be opened or read,
/// also for a folder.
std::optional<std::string> readFileContents(const std::filesystem::path& path);

} // namespace platform
