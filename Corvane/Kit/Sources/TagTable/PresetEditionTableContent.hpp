#pragma once

#include "Corvane/Kit/Sources/TagSet/TagSet.hpp"
#include "Corvane/Kit/Sources/TagTable/PresetEditionTableEntry.hpp"
#include "Corvane/Kit/Sources/TagTable/PresetEditionTableRequest.hpp"

#include "Platform/IndexSet.hpp"

#include <vector>

/// A snapshot of the preset editor: one row per entry of the preset whose tag the catalogue knows and the
/// predicate accepts, in the preset's order, and the selected rows. The tag set stays empty.
struct PresetEditionTableContent {
    using TableRequest = PresetEditionTableRequest;
    using TableEntry = PresetEditionTableEntry;

    PresetEditionTableRequest request;
    TagSet tagSet;
    std::vector<PresetEditionTableEntry> entries;
    platform::IndexSet selection;

    explicit PresetEditionTableContent(PresetEditionTableRequest request);

    /// Reads the preset's entry list once, as one snapshot, and builds a row of each entry; the predicate sees
    /// each row with its cell content already converted.
    void reloadEntries();
    /// The requested indexes that point at entry rows.
    void reloadSelection();
    /// A copy with the request's selection replaced and its selection following; the rows stay.
    PresetEditionTableContent with(const platform::IndexSet& selection) const;
};
