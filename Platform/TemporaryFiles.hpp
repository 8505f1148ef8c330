#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The process's own temporary folder: made on first use with mkdtemp below $TMPDIR (or /tmp when that is unset
/// or unusable), mode 0700, under an unpredictable name, and locked while the process lives; removed with its
/// content when the process that made it exits normally. Making it also removes the folders that this user's earlier
/// processes left behind (ended by a signal or a crash). Throws std::system_error when it cannot be made.
const std::filesystem::path& privateTemporaryFolder();

/// Makes a new empty file (mode 0600, unpredictable name "<prefix>XXXXXX<suffix>") in the private temporary folder
/// and gives its path. Throws std::system_error on failure.
std::filesystem::path makeTemporaryFile(const std::string& prefix = "tmp", const std::string& suffix = {});

} // namespace platform
