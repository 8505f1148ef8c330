#pragma once

#include "Corvane/Kit/Sources/TagEdition/HistoryEdition.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSet.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableEntry.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableRequest.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableValueSet.hpp"
#include "Corvane/Kit/Sources/TagValue/TagSection.hpp"

#include "Platform/IndexSet.hpp"

#include <vector>

/// A snapshot of the tag inspector built from a request: the domain's tag set, the rows in tag-set order (a
/// section header directly above the first listed row of its section), the selected tag rows and their merged
/// value set. Every operation works on this copy alone, synchronously; rows are computed in parallel.
struct TagValueTableContent {
    using TableRequest = TagValueTableRequest;
    using TableEntry = TagValueTableEntry;

    TagValueTableRequest request;
    TagSet tagSet;
    std::vector<TagValueTableEntry> entries;
    platform::IndexSet selection;
    TagValueTableValueSet valueSet;

    /// Reads the domain's tag set, then builds the rows, the selection and the value set.
    explicit TagValueTableContent(TagValueTableRequest request);

    /// The domain's current tag set from the shared tag-set manager.
    void reloadTagSet();
    /// The rows of the tag set's names that the catalogue knows and the filter accepts; each kept row then gets
    /// its cell content from the conversion.
    void reloadEntries();
    /// The requested indexes that point at tag rows.
    void reloadSelection();
    void reloadValueSet();
    /// Recomputes in place the tag rows whose tag one of the request's editors changed in the history, and gives
    /// their indexes. The filter is not applied again; the rows list, the headers and the selection stay.
    platform::IndexSet reloadValues(const HistoryEdition& history);

    /// A copy with the request's selection replaced, its selection and value set following; the rows stay.
    TagValueTableContent with(const platform::IndexSet& selection) const;

    /// The value set of the tag rows at the indexes, in ascending order; headers and outside indexes are skipped.
    TagValueTableValueSet values(const platform::IndexSet& indexes) const;
    /// The tag names of the tag rows at the indexes, in ascending order. Throws std::out_of_range, giving nothing,
    /// for an index outside the rows.
    std::vector<TagName> names(const platform::IndexSet& indexes) const;
    /// The rows listed under the header of the section (after its last occurrence) up to the next header; empty
    /// when the section is not listed or has no rows.
    platform::IndexSet indexes(const TagSection& tagSection) const;

private:
    /// Sets the row's cell content from the request's conversion.
    void convert(TagValueTableRowValue& rowValue) const;
};
