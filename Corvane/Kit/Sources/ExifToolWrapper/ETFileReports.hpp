#pragma once

#include "Tagwright/Kit/ExifTool/ETOutput.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Sorts the tool's messages of one job by the file they are about: a message ending in " - " (or " to ") and the
/// path of one of the job's sources belongs to that source (a path below a folder source, to the folder); what belongs to no source
/// stays the job's.
class ETFileReports {
public:
    /// One source of the job: the path the tool was given and the location its messages are reported under.
    struct Source {
        std::filesystem::path path;
        std::filesystem::path url;
        bool isFolder = false;
    };

    /// `refusalsCount`: whether "Nothing to write" about a file source (not a folder's files) is a failure of that
    /// source. "Nothing changed" is none: the file already held what the command gave it.
    ETFileReports(const ETOutput& output, const std::vector<Source>& sources, bool refusalsCount);

    /// The messages of each source that has some, each line ending in a line feed.
    const std::map<std::filesystem::path, std::string>& fileErrors() const { return fileErrors_; }
    /// The job's own unrecognised messages; none when blank.
    const std::optional<std::string>& jobErrors() const { return jobErrors_; }

private:
    const Source* owner(const std::string& path, const std::vector<Source>& sources) const;
    const Source* messageOwner(const std::string& text, const std::vector<Source>& sources) const;

    std::map<std::filesystem::path, std::string> fileErrors_;
    std::optional<std::string> jobErrors_;
};
