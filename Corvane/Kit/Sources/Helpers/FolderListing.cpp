/*
 * Lists folders depth first and creates missing ones; file system errors met while listing leave
 * items out, while those met while creating are thrown.
 */
#include "Corvane/Kit/Sources/Helpers/FolderListing.hpp"

#include <algorithm>
#include <system_error>

namespace {

void listInto(const std::filesystem::path& folder, bool recursively, int depth,
              std::vector<std::filesystem::path>& items) {
    std::error_code error;
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto name = it->path().filename().string();
        if (!name.empty() && name.front() != '.')
            entries.push_back(it->path());
    }
    // The directory iterator gives no set order. Sorting one folder's entries before descending
    // keeps its contents right behind it.
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        items.push_back(entry);
        // The link test comes first because is_directory follows links, and a link to a parent
        // folder would repeat the walk. Depth starts at 1, so folders at depth 64 are listed but
        // not entered.
        if (recursively && depth < maximumFolderDepth && !std::filesystem::is_symlink(entry, error) &&
            std::filesystem::is_directory(entry, error))
            listInto(entry, recursively, depth + 1, items);
    }
}

} // namespace

std::vector<std::filesystem::path> listFolderFiles(const std::filesystem::path& folder, bool recursively) {
    std::error_code error;
    const auto resolved = std::filesystem::canonical(folder, error);
    if (error || !std::filesystem::is_directory(resolved, error))
        return {};
    std::vector<std::filesystem::path> items;
    listInto(resolved, recursively, 1, items);
    return items;
}

void createIntermediateDirectories(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
}
