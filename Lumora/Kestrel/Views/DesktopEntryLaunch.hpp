#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Starts the application of a freedesktop desktop entry with the files, through GIO: the Exec line gives the
/// program and its arguments (field codes filled in with the files), run without a shell. Gives the error's text
/// when the entry cannot be read or the program cannot be started, none when it started.
std::optional<std::string> launchDesktopEntry(const std::filesystem::path& entry,
                                              const std::vector<std::filesystem::path>& files);
