#pragma once

#include "Tagwright/Kit/TagItems/TagWord.hpp"

#include <string>

/// The name of a tag within its stream, spelled as ExifTool spells it ("Orientation", "By-line").
/// Any text is a key; equal texts (canonically equivalent Unicode) make equal keys. JSON: one string.
struct TagKey : TagWord<TagKey> {
    using TagWord::TagWord;

    /// "key" followed by `safeValue()` ("By-line" gives "keyBy_line").
    std::string constantName() const { return "key" + safeValue(); }

    static const TagKey& empty();
};

template <> struct std::hash<TagKey> : TagWordHash<TagKey> {};
