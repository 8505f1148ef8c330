/*
 * Makes a folder private to the user and picks where backups go, falling back to the temporary
 * folder on failure or exception.
 */
#include "Lumora/Shared/BackupFolder.hpp"

#include "Platform/TemporaryFiles.hpp"
#include "Platform/XdgPaths.hpp"

#include <cerrno>
#include <sys/stat.h>

bool createPrivateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder.parent_path(), error);
    // The mode is given at creation, so the folder is never open to others in between.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    // EEXIST may also mean a plain file of that name.
    return std::filesystem::is_directory(folder, error);
}

std::filesystem::path makeBackupFolder(const std::string& bundleIdentifier) {
    try {
        const auto folder = platform::applicationSupportFolder(bundleIdentifier) / "Backup";
        if (createPrivateFolder(folder))
            return folder;
    } catch (const std::exception&) {
    }
    return platform::privateTemporaryFolder();
}
