#pragma once

#include "Corvane/Kit/Sources/TagTable/TagValueTableRowValue.hpp"
#include "Corvane/Kit/Sources/TagValue/TagSection.hpp"

#include <variant>

/// One row of the tag inspector: a section header or a tag row.
struct TagValueTableEntry {
    std::variant<TagSection, TagValueTableRowValue> value;

    static TagValueTableEntry section(TagSection section) { return {std::move(section)}; }
    static TagValueTableEntry value_(TagValueTableRowValue rowValue) { return {std::move(rowValue)}; }

    /// The header's section, or none for a tag row.
    const TagSection* asSection() const { return std::get_if<TagSection>(&value); }
    /// The tag row, or none for a header.
    const TagValueTableRowValue* asValue() const { return std::get_if<TagValueTableRowValue>(&value); }
};
