#pragma once

#include <filesystem>

namespace platform {

/// An exclusive advisory lock (flock) on a lock file, held from construction to destruction; shared by processes
/// and by threads (each lock opens the file anew). The lock file is made (mode 0600) when missing and never removed.
/// Throws std::system_error when the file cannot be opened or locked.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace platform
