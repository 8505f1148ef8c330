#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The user's base folders after the XDG base directory rules: the variable when it holds an absolute path, else
// the usual folder below the home folder. Nothing is created.

/// The home folder: $HOME, else the password database's entry.
std::filesystem::path homeFolder();
/// The path with the home folder at its start written "~" ("/home/ann/Trip" gives "~/Trip"); any other path,
/// including one of a folder whose name merely starts like the home folder's, unchanged, and so is every path when
/// the home folder cannot be found or is the root.
std::string abreviateTildeInPath(const std::string& path);
/// The home folder of the process's real user ID in the password database, whatever $HOME says; none when the
/// database has no such entry or it names no absolute folder.
std::optional<std::filesystem::path> realUserHomeFolder();
/// $XDG_CONFIG_HOME or ~/.config.
std::filesystem::path xdgConfigHome();
/// $XDG_DATA_HOME or ~/.local/share.
std::filesystem::path xdgDataHome();
/// $XDG_CACHE_HOME or ~/.cache.
std::filesystem::path xdgCacheHome();
/// The folder where a bundle keeps its own data files: $XDG_DATA_HOME/<bundleIdentifier>.
std::filesystem::path applicationSupportFolder(const std::string& bundleIdentifier);

} // namespace platform
