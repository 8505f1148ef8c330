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

    TagComparatorGroupEntry(TagComparatorGroupKey key, std::vector<TagComparatorValue> values);

    bool isEmpty() const { return values.empty(); }

    /// The cell of a column: 0 is the name column, 1 and above the files (the column minus 1 must lie below the
    /// number of values). Whether the name shows its stream is the key's `hidesStream`, not `showName`.
    TagComparatorSearchValue search(std::size_t column, const std::optional<std::string>& search, bool showName) const;

    bool operator==(const TagComparatorGroupEntry&) const = default;
};
