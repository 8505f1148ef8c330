#pragma once

#include <filesystem>
#include <vector>

/// What a save of ours stopped by a crash can leave beside the user's files: its locks (".NAME.save-lock"), the tool's
/// copies its tool recorded (`ETToolCopy`) and short names of the files it had, the second names the tool engine
/// gives the files it replaces (".NAME.original-kept") and the image engine's new copies
/// (".NAME.lumora-image-XXXXXX"). A copy of the tool's that no tool of ours recorded is never ours to remove.
class SaveLeftovers {
public:
    /// Removes them from the folders (each once, not below), only those of exactly these names that no running save
    /// holds, in this program or another; a kept original whose file is gone goes back to the file's name. Gives
    /// how many went.
    static int removeIn(const std::vector<std::filesystem::path>& folders);
    /// The folders of the files, and the folders themselves, for `removeIn`.
    static std::vector<std::filesystem::path> foldersOf(const std::vector<std::filesystem::path>& urls);

private:
    /// Removes what the stopped save of a lock file left of its file, and the lock; gives 1 when it went.
    static int removeStoppedSave(const std::filesystem::path& lockFile);
};
