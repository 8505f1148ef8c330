#pragma once

#include "Corvane/Kit/Sources/Comparison/TagComparatorGroupKey.hpp"
#include "Corvane/Kit/Sources/Comparison/TagComparatorSearchValue.hpp"
#include "Corvane/Kit/Sources/Comparison/TagComparatorValue.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// One row of a comparison: a tag with one value per compared file. `isShared` is true when the files disagree:
/// some value's text differs from the first one's (a missing value differs from a present one, the empty text
/// included).
struct TagComparatorGroupEntry {
    TagComparatorGroupKey key;
    std::vector<TagComparatorValue> values;
    bool isShared = false;
    /// Whether the tag holds a list, whose stored text is shown as its elements.
    bool isList = false;

    TagComparatorGroupEntry(TagComparatorGroupKey key, std::vector<TagComparatorValue> values);

    bool isEmpty() const { return values.empty(); }

    /// The value of a file (below the number of values) as the cells, the exports and the searches show it, which
    /// is as the file holds it: a list's elements without their stored text's escapes, joined by ", "; none when
    /// the file has no value.
    std::optional<std::string> shownText(std::size_t index) const;

    /// The cell of a column: 0 is the name column, 1 and above the files (the column minus 1 must lie below the
    /// number of values). Whether the name shows its stream is the key's `hidesStream`, not `showName`.
    TagComparatorSearchValue search(std::size_t column, const std::optional<std::string>& search, bool showName) const;

    bool operator==(const TagComparatorGroupEntry&) const = default;
};
