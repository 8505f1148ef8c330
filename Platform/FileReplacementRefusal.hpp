#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// Why a file cannot be replaced by a new copy renamed over it in its folder, as the file system tells: the file is
/// gone or is a folder, the file or its folder is immutable or append-only, the file system is read-only, or the
/// folder is not writable. None when nothing of these stands in the way.
std::optional<std::string> fileReplacementRefusal(const std::filesystem::path& file);

} // namespace platform
