#pragma once

#include <filesystem>

namespace platform {

/// Whether another process has the file open, among the processes whose open files this one may look at
/// (/proc/PID/fd: the user's own, or all for the superuser). False when the file cannot be examined.
bool isOpenByAnotherProcess(const std::filesystem::path& file);

} // namespace platform
