#pragma once

#include "Corvane/Kit/Sources/TagStorages/GroupValues.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// What reading a sidecar gives the value import: one value text per tag name, the groups of each value where the
/// sidecar names them (a tag named in several groups, each with its value), the rows that were skipped because they did
/// not have the shape of a tag-name-and-value row, the names of tags and groups it does not know, and what else the
/// reader chose without a word from the sidecar (a tag given twice). Values the sidecar names as another image's
/// (`ValueGroup::isOtherImage`) are left out.
struct SidecarReading {
    /// A row of a tag name and a value that held another number of fields.
    struct SkippedRow {
        std::size_t rowNumber = 0; ///< counted from 1
        std::size_t fieldCount = 0;
        bool operator==(const SkippedRow&) const = default;
    };

    std::map<TagName, std::string> values;
    /// The texts the tag's converter cannot read ("n/a" for a number), which the import leaves out, naming them
    /// where the file does not hold the text as it stands.
    std::map<TagName, std::string> refused;
    /// The family 1 groups a value was read from ("IFD0", "XMP-aux"), each with its value, for the values whose
    /// sidecar names them.
    std::map<TagName, GroupValues> groups;
    std::vector<SkippedRow> skippedRows;
    /// The tags the catalogue lacks and the groups of no stream, as the sidecar names them ("EXIF:IFD0:Artsit",
    /// "Bogus:Group"), in the order the reader meets them, each once: their values are left out.
    std::vector<std::string> unknown;
    /// Each choice the reader made, in English with its place ("EXIF:IFD0:Artist is given twice: the last one is
    /// taken").
    std::vector<std::string> remarks;

    /// Takes a value read: a tag given before in another group gets the group with its value, the tag's value
    /// staying the first; else the value replaces the tag's, with its group alone.
    void take(const TagName& name, std::string value, const std::optional<std::string>& group);
    /// Notes a tag or group the sidecar names that is not known, once.
    void leaveOutUnknown(const std::string& place);
    /// Whether the sidecar gives no value at all, not even one the tag cannot read.
    bool givesNothing() const { return values.empty() && refused.empty(); }
};
