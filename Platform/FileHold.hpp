#pragma once

#include <filesystem>

namespace platform {

/// An advisory lock (flock) on a file, held while a save of ours works with it. A file of one of our own name
/// patterns that nobody holds was left by a save that was stopped: `removeIfUnheld` takes it away, and never one
/// that a running save holds, in this process or another.
class FileHold {
public:
    /// Takes the lock on the regular file the path names (not through a symbolic link), without waiting;
    /// `isHeld()` says whether it was taken.
    explicit FileHold(const std::filesystem::path& path);
    ~FileHold();
    FileHold(FileHold&& other) noexcept;
    FileHold& operator=(FileHold&& other) noexcept;
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    bool isHeld() const { return fd_ >= 0; }
    /// Whether the path (not followed) names the file it holds, under that name or another.
    bool holds(const std::filesystem::path& path) const;

    /// Removes the regular file at the path when nobody holds it, while holding it itself, so that a writer that
    /// made it in the meantime sees its name gone; whether it was removed.
    static bool removeIfUnheld(const std::filesystem::path& path);

private:
    int fd_ = -1;
};

} // namespace platform
