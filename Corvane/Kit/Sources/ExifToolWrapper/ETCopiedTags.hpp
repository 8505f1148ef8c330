#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedTag.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <filesystem>
#include <map>
#include <optional>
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
    using Read = std::map<std::string, ETCopiedTags>;
    static Read read(const std::vector<std::filesystem::path>& files);
    /// The file's tags in what was read; none where the tool printed nothing of it.
    static const ETCopiedTags* find(const Read& read, const std::filesystem::path& file);
    /// The storage's file on disk, whose tags can be read: none for a file not on disk or with a password.
    static std::optional<std::filesystem::path> readableFile(const TagStorage& storage);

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
