#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// One extended attribute of a file: its name ("user.xdg.tags") and its bytes.
using ExtendedAttribute = std::pair<std::string, std::string>;

/// The extended attributes of the file itself (a symbolic link is not followed); empty when it has none or they
/// cannot be listed.
std::vector<ExtendedAttribute> readExtendedAttributes(const std::filesystem::path& path);
/// Sets each attribute on the file; returns false when the file system refused one (the others are still set).
bool writeExtendedAttributes(const std::filesystem::path& path, const std::vector<ExtendedAttribute>& attributes);

} // namespace platform
