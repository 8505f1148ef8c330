#pragma once

#include "Corvane/Kit/Sources/TagValue/TagSection.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <variant>

/// One row of a tag-set table: a section header or a catalogue tag. The table lists tags only.
struct TagSetTableEntry {
    std::variant<TagSection, TagItem> value;

    static TagSetTableEntry section(TagSection section) { return {std::move(section)}; }
    static TagSetTableEntry tag(TagItem item) { return {std::move(item)}; }

    const TagSection* asSection() const { return std::get_if<TagSection>(&value); }
    const TagItem* asTag() const { return std::get_if<TagItem>(&value); }

    bool operator==(const TagSetTableEntry&) const = default;
};
