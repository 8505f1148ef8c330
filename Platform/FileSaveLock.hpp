#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The lock a save of ours takes on a file before it writes it, honoured by every copy of the program: an advisory
/// lock (flock) on a hidden lock file beside the file (".NAME.save-lock", holding the file's name), which appears
/// locked, and which the save removes at its end while it still holds it. A lock file that stands unheld was left
/// by a save that was stopped; the next save of the file takes it over and says so.
class FileSaveLock {
public:
    enum class State {
        /// No save of ours had the file.
        taken,
        /// Taken over from a save of ours that was stopped while it had the file.
        takenFromStoppedSave,
        /// Another running save has the file, in this process or another.
        heldElsewhere,
        /// No lock file can be made beside the file (its folder takes no new file): the save goes on unlocked.
        unavailable,
    };

    /// Takes the lock without waiting.
    explicit FileSaveLock(const std::filesystem::path& file);
    ~FileSaveLock();
    FileSaveLock(FileSaveLock&& other) noexcept;
    FileSaveLock& operator=(FileSaveLock&& other) noexcept;
    FileSaveLock(const FileSaveLock&) = delete;
    FileSaveLock& operator=(const FileSaveLock&) = delete;

    State state() const { return state_; }
    bool isHeld() const { return fd_ >= 0; }

    /// The lock file of a file, beside it.
    static std::filesystem::path lockURL(const std::filesystem::path& file);
    /// Whether a file name is that of a lock file.
    static bool isLockName(const std::string& name);
    /// The file a lock file was made for, by the name it holds; none when it holds no plain name.
    static std::optional<std::filesystem::path> lockedFile(const std::filesystem::path& lockFile);

private:
    void release();

    std::filesystem::path lockFile_;
    int fd_ = -1;
    State state_ = State::unavailable;
};

} // namespace platform
