#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedTag.hpp"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

/// The tags of a file or of its EXIF, MIE or EXV sidecar that an import of the sidecar copies, as the tool prints them
/// by number: none of the tool's own, the file's or the composite ones, but a comment, and none that says where the
/// file's data lie (StripOffsets, PreviewImageStart ...), which the tool places anew in each file it writes.
class ETCopiedTags {
public:
    ETCopiedTags() = default;
    explicit ETCopiedTags(std::vector<ETPrintedTag> tags);

    /// The copied tags of each file, read in one tool job, by the path the tool names it with (absolute); a file the
    /// tool printed nothing of is left out.
    static std::map<std::string, ETCopiedTags> read(const std::vector<std::filesystem::path>& files);

    const std::vector<ETPrintedTag>& tags() const { return tags_; }
    /// Whether the file holds the tag with its value in its group, or, where it has no group of that name, in another
    /// group of the same kind (IPTC in a trailer).
    bool holds(const ETPrintedTag& tag) const;

private:
    using Held = std::tuple<std::string, std::string, std::string>;

    std::vector<ETPrintedTag> tags_;
    std::set<Held> byFamily1_;
    std::set<Held> byFamily0_;
    std::set<std::string> groups_;
};
