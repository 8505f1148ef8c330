#pragma once

#include <filesystem>
#include <string>

/// Makes the folder with its missing parents, the folder itself only for the user (mode 0700 when made here);
/// gives whether it is a folder now.
bool createPrivateFolder(const std::filesystem::path& folder);

/// The tool's backup folder: "Backup" in the bundle's application support folder, made when missing; the
/// process's private temporary folder when it cannot be made.
std::filesystem::path makeBackupFolder(const std::string& bundleIdentifier);
