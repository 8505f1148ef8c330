#pragma once

#include "Corvane/Kit/Sources/TagSet/TagSet.hpp"
#include "Corvane/Kit/Sources/TagTable/TagSetTableEntry.hpp"
#include "Corvane/Kit/Sources/TagTable/TagSetTableRequest.hpp"

#include "Platform/IndexSet.hpp"

#include <vector>

/// A snapshot of a tag-set table: the domain's tag set, one row per tag of it that the catalogue knows and the
/// predicate accepts (in the set's order; a tag named twice gives two rows), and the selected rows.
struct TagSetTableContent {
    using TableRequest = TagSetTableRequest;
    using TableEntry = TagSetTableEntry;

    TagSetTableRequest request;
    TagSet tagSet;
    std::vector<TagSetTableEntry> entries;
    platform::IndexSet selection;

    /// Reads the domain's tag set, then builds the rows and the selection.
    explicit TagSetTableContent(TagSetTableRequest request);

    void reloadTagSet();
    void reloadEntries();
    /// The requested indexes inside the rows.
    void reloadSelection();
    /// A copy with the request's selection replaced and its selection following; the rows stay.
    TagSetTableContent with(const platform::IndexSet& selection) const;
};
