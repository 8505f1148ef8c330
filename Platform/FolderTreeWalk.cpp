/*
 * Walks a directory tree from the top down, handing the visitor a folder before its contents and
 * ending quietly at the first iteration error.
 */
#include "Platform/FolderTreeWalk.hpp"

#include <system_error>

namespace platform {

void walkFolderTree(const std::filesystem::path& root, int maximumDepth,
                    const std::function<void(const std::filesystem::directory_entry& entry, bool isFolder)>& visit) {
    std::error_code error;
    std::filesystem::recursive_directory_iterator entries(
        root, std::filesystem::directory_options::skip_permission_denied, error);
    for (; !error && entries != std::filesystem::recursive_directory_iterator(); entries.increment(error)) {
        const auto& entry = *entries;
        std::error_code statusError;
        if (entry.path().filename().string().starts_with('.') || entry.is_symlink(statusError)) {
            entries.disable_recursion_pending();
            continue;
        }
        const bool isFolder = entry.is_directory(statusError);
        // Entries directly in the root have depth 0. With a maximumDepth of 1 a folder there is
        // visited (0 + 1 > 1 is false), while a folder inside it is neither visited nor entered.
        if (isFolder && entries.depth() + 1 > maximumDepth) {
            entries.disable_recursion_pending();
            continue;
        }
        if (isFolder || entry.is_regular_file(statusError))
            visit(entry, isFolder);
    }
}

} // namespace platform
