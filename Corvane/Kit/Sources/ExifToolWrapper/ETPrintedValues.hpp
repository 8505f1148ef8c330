#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// The tags of files as the tool prints them in JSON, read in one job: each tag's name as printed ("IFD0:Make") and
/// its value as compact JSON, in the tool's order, repeated tags kept.
class ETPrintedValues {
public:
    ETPrintedValues() = delete;

    using Tags = std::vector<std::pair<std::string, std::string>>;

    /// The tags the arguments select (after "-j") of each file, by the path the tool names it with (absolute); a
    /// file the tool printed nothing of is left out, and all are when its output is no JSON.
    static std::map<std::string, Tags> read(const std::vector<std::filesystem::path>& files,
                                            const std::vector<std::string>& arguments);
};
