#pragma once

#include "LeftOutReason.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace carriedvalues {

/// What each file may be named as left out of on each path of the check, kept in LeftOutValues.tsv beside the check
/// and reviewed as its code is: one line per path, file (as the report names it, or "*" for every file where the
/// reason is checked file by file), name (a tag as the message names it, "Canon:*" for every tag of a group, the part
/// of a file or the notice a sidecar path names, a warning, a warning of the tool's validation) and the reason, a kind
/// the check verifies (`LeftOutReason`). A name a path gives that the list lacks fails the check until it is added with
/// its reason; so does a line whose reason is false, one that names a file the check does not carry, and one that the
/// run of its path does not use.
class LeftOutList {
public:
    struct Entry {
        std::size_t line;
        std::string path;
        std::string file;
        std::string name;
        LeftOutReason reason;
    };

    /// The list the check keeps; a line without four fields or a reason of a known kind fails the test that reads it.
    static const LeftOutList& shared();

    /// The line that allows the path to name the value as left out of the file; none where none does.
    const Entry* find(const std::string& path, const std::string& file, const std::string& name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    explicit LeftOutList(const std::filesystem::path& file);

    std::vector<Entry> entries_;
};

} // namespace carriedvalues
