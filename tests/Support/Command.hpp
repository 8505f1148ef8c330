#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

/// What a finished command left behind.
struct CommandResult {
    int status = -1; ///< exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

/// Runs a program (looked up on PATH) with the given arguments, feeding `input` to its standard input.
/// Used by tests to make fixtures and to check results with the real tools, independently of the code under test.
CommandResult runCommand(const std::vector<std::string>& argv, const std::string& input = {});

/// Runs `exiftool` with the given arguments and fails the current test when it does not exit with status 0.
std::string exiftool(const std::vector<std::string>& arguments);

/// Every tag exiftool reads from the file as it prints them ("-a -G1 -s -n", no composite tags) but the file
/// system's, the tool's own and the XMP toolkit it writes itself: what a save leaves as it was but for its edits.
std::string printedTags(const std::filesystem::path& file);

} // namespace testsupport
