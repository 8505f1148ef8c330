#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The project's own ExifTool request, recorded as the tool reads it, and turned into the one bare command that
// does the same work for many files: the floor the benchmark compares with.
namespace bench {

/// One recorded request: its argument-file lines (without the closing lines of the tool's stay-open mode) and
/// the JSON files it imports, as they were while the tool ran.
struct ToolRequest {
    std::vector<std::string> lines;
    /// The imported files' JSON, by the path the request names.
    std::vector<std::pair<std::string, nlohmann::json>> imports;

    /// Runs the block with the tool's binaries folder replaced by one whose interpreter records what the tool
    /// reads; gives the requests of every job the block ran, in order. `work` is an empty folder to record in.
    static std::vector<ToolRequest> record(const std::filesystem::path& work, const std::function<void()>& block);

    /// This request with its one line naming `file` replaced by one line per file and each imported JSON file
    /// replaced by the one given: what to hand to a bare `exiftool -@`. Throws when the request names `file` on
    /// no line or on several.
    std::vector<std::string> forFiles(const std::filesystem::path& file,
                                      const std::vector<std::filesystem::path>& files,
                                      const std::filesystem::path& json = {}) const;
};

/// Writes argument-file lines, one a line.
void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

} // namespace bench
