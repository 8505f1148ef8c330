#pragma once

#include <filesystem>

/// Whether `path` names a regular file itself, not a link to one; false when it cannot be read.
bool isRegularFile(const std::filesystem::path& path);
