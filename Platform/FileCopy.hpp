#pragma once

#include <filesystem>
#include <system_error>

namespace platform {

/// Copies a regular file with its modification time, as a file manager does: a copy that stands for the same
/// picture keeps its date. Failures go to `error`; a copy whose time could not be set is removed again.
void copyFileKeepingModificationTime(const std::filesystem::path& from, const std::filesystem::path& to,
                                     std::filesystem::copy_options options, std::error_code& error);

} // namespace platform
