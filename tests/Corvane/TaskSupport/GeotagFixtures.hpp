#pragma once

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"

#include "Support/TempDir.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace tasktest {

/// A GPX track of 19 points ten minutes apart from 2026-03-01 08:00:00 UTC; point i lies at latitude 40 + i,
/// longitude 2 + i, elevation 100 + i (so 10:00 UTC is at latitude 52).
std::filesystem::path writeTrack(const testsupport::TempDir& dir, const std::string& name);

/// JPEGs below the folder, each taken at 2026:03:01 10:00:00 (DateTimeOriginal, no time zone).
void writePhotos(const std::filesystem::path& folder, const std::vector<std::string>& names);

/// A folder editor as the import makes it, without reading anything.
std::shared_ptr<ETTagEditor> folderEditor(const std::filesystem::path& folder);

/// The GPS latitude the tool reads from the file, as a number; empty when there is none.
std::string latitudeOf(const std::filesystem::path& file);

} // namespace tasktest
