#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"

#include <filesystem>
#include <vector>

namespace testsupport {

/// Tool editors of the files as the tool reads them, in the given order; fails the test for a file it cannot read.
TagEditorList readEditors(const std::vector<std::filesystem::path>& files);

} // namespace testsupport
