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

/// JPEGs below the folder, each taken at the time given (DateTimeOriginal, no time zone).
void writePhotos(const std::filesystem::path& folder, const std::vector<std::string>& names,
                 const std::string& dateTimeOriginal = "2026:03:01 10:00:00");

/// The folder editor of `folderEditor()` as the folder tasks take it.
std::shared_ptr<ETTagEditor> folderToolEditor(const std::filesystem::path& folder, bool recursive = false,
                                              std::optional<std::vector<std::string>> extensions = std::nullopt,
                                              std::optional<std::string> password = std::nullopt);

} // namespace tasktest
