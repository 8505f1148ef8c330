#pragma once

#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <optional>

/// The EXIF tags that complete a date into one moment: the offset of its clock and the fraction of its second
/// (OffsetTimeOriginal and SubSecTimeOriginal beside DateTimeOriginal).
struct DateCompanions {
    const TagItem* offset;
    const TagItem* subSeconds;

    /// The companions of the date; none for a tag that has none.
    static std::optional<DateCompanions> of(const TagItem& date);
};
