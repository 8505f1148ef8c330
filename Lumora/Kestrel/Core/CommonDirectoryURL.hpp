#pragma once

#include <filesystem>
#include <optional>
#include <vector>

/// The deepest folder that holds every one of the folders (a folder holds itself), compared by their normalised
/// path components; none for no folders, or for folders with no component in common (a relative path and an
/// absolute one).
std::optional<std::filesystem::path> commonDirectoryURL(const std::vector<std::filesystem::path>& urls);
