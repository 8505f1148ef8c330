#pragma once

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

/// A storage of the path holding the values as read from the source.
TagStorage storageWithValues(const std::filesystem::path& path,
                             const std::vector<std::pair<TagName, std::string>>& values);

} // namespace testsupport
