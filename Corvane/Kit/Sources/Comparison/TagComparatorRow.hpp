#pragma once

#include "Corvane/Kit/Sources/Comparison/TagComparatorGroupEntry.hpp"
#include "Corvane/Kit/Sources/Comparison/TagComparatorGroupName.hpp"

#include <variant>

/// One display row of a comparison: the title row of a stream group, or one tag with its values.
struct TagComparatorRow {
    std::variant<TagComparatorGroupName, TagComparatorGroupEntry> value;

    static TagComparatorRow groupName(TagComparatorGroupName name) { return {std::move(name)}; }
    static TagComparatorRow groupEntry(TagComparatorGroupEntry entry) { return {std::move(entry)}; }

    /// The payload of a title row; none for a tag row.
    const TagComparatorGroupName* asGroupName() const { return std::get_if<TagComparatorGroupName>(&value); }
    /// The payload of a tag row; none for a title row.
    const TagComparatorGroupEntry* asGroupEntry() const { return std::get_if<TagComparatorGroupEntry>(&value); }

    bool operator==(const TagComparatorRow&) const = default;
};
