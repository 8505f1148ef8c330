#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// A free path in the folder to keep a damaged file of that name aside: "NAME.damaged-<UTC time>", with "-2", "-3"
/// and so on after it where that is taken.
std::filesystem::path damagedFileURL(const std::filesystem::path& folder, const std::string& name);

} // namespace platform
