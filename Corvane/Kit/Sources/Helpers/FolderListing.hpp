#pragma once

#include <filesystem>
#include <vector>

/// How deep the walks through folders and their subfolders go.
constexpr int maximumFolderDepth = 64;

/// The items of a folder, folders as well as files, in name order with each folder followed by its contents when
/// recursive. Symbolic links in the path are resolved; hidden items (names starting with ".") are skipped, and so are
/// linked folders when recursing. A path that is no folder, or cannot be read, gives an empty list. What is a folder is
/// decided by the file system, not by the name ("Trip.2019/" is a folder). Recursion stops at a fixed depth.
std::vector<std::filesystem::path> listFolderFiles(const std::filesystem::path& folder, bool recursively);

/// Creates the folder with every missing parent; an existing folder is no error. Throws std::filesystem's error.
void createIntermediateDirectories(const std::filesystem::path& folder);
