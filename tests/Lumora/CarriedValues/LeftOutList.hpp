#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace carriedvalues {

/// What each file may be named as left out of on each path of the check, kept in LeftOutValues.tsv beside the check
/// and reviewed as its code is: one line per path, file (as the report names it), name (a tag as the message names
/// it, "Canon:*" for every tag of a group, or the part of a file or the notice a sidecar path names) and the reason
/// the path leaves it out. A name a path gives that the list lacks fails the check until it is added with its reason.
class LeftOutList {
public:
    /// The list the check keeps; a line without four fields or a reason fails the test that reads it.
    static const LeftOutList& shared();

    /// Whether the list allows the path to name the value as left out of the file; a path of "*" is every path.
    bool allows(const std::string& path, const std::string& file, const std::string& name) const;

private:
    struct Entry {
        std::string path;
        std::string file;
        std::string name;
    };

    explicit LeftOutList(const std::filesystem::path& file);

    std::vector<Entry> entries_;
};

} // namespace carriedvalues
