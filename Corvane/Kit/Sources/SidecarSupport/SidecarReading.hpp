#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

/// What reading a sidecar gives the value import: one value text per tag name, the group of each value where the
/// sidecar names one, and the rows that were skipped because they did not have the shape of a tag-name-and-value
/// row. Values the sidecar names as another image's (`ValueGroup::isOtherImage`) are left out.
struct SidecarReading {
    /// A row of a tag name and a value that held another number of fields.
    struct SkippedRow {
        std::size_t rowNumber = 0; ///< counted from 1
        std::size_t fieldCount = 0;
        bool operator==(const SkippedRow&) const = default;
    };

    std::map<TagName, std::string> values;
    /// The family 1 group a value was read from ("IFD0", "XMP-aux"), for the values whose sidecar names one.
    std::map<TagName, std::string> groups;
    std::vector<SkippedRow> skippedRows;
};
