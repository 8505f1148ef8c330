#pragma once

#include <filesystem>
#include <functional>

namespace platform {

/// Visits the folders and files below `root` that a folder photo library takes in: no dot entries, no links, and
/// no folder whose items would lie more than `maximumDepth` folders deep. Unreadable folders are passed over.
void walkFolderTree(const std::filesystem::path& root, int maximumDepth,
                    const std::function<void(const std::filesystem::directory_entry& entry, bool isFolder)>& visit);

} // namespace platform
