#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

/// A new version of a file, written beside it under a hidden name that tells its kind (".NAME.KIND-XXXXXX") and
/// renamed over it once checked. The temporary is locked (flock) while it exists. The first one made in a folder in
/// this process first removes the unlocked temporaries of the same kind there (left behind by a killed process),
/// never a file of another name nor one that another writer still holds. Dropped without a commit, it removes its
/// temporary.
class ReplacementFile {
public:
    /// Creates the empty temporary beside `target` with the permission bits `mode`, and the target's owner and
    /// group where permitted. Throws std::system_error.
    ReplacementFile(std::filesystem::path target, std::string_view kind, mode_t mode);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    const std::filesystem::path& target() const { return target_; }
    /// The temporary's path, for checks before the commit.
    const std::filesystem::path& path() const { return temporary_; }

    /// Writes the bytes into the temporary and flushes them to disk. Throws std::system_error.
    void write(std::string_view bytes);
    /// Renames the temporary over the target. Throws std::system_error; the target is then left as it was.
    void commit();

    /// Whether a file name is that of a temporary of this kind.
    static bool isTemporaryName(const std::string& name, std::string_view kind);
    /// Removes the unlocked temporaries of this kind in the folder; gives how many were removed.
    static int removeStaleTemporaries(const std::filesystem::path& folder, std::string_view kind);

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool committed_ = false;
};

} // namespace platform
