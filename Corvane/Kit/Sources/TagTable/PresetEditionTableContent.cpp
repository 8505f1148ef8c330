/*
 * Turns a request into rows and then into a selection, in that order because the selection is
 * checked against the rows just built. A copy made for a new selection skips the row step, so it
 * calls neither the conversion nor the predicate.
 */
#include "Corvane/Kit/Sources/TagTable/PresetEditionTableContent.hpp"

#include <utility>

PresetEditionTableContent::PresetEditionTableContent(PresetEditionTableRequest request_)
    : request(std::move(request_)) {
    reloadEntries();
    reloadSelection();
}

void PresetEditionTableContent::reloadEntries() {
    entries.clear();
    if (!request.presetItem)
        return;
    for (const auto& entry : request.presetItem->entries()) {
        auto rowValue = PresetEditionTableRowValue::make(entry);
        if (!rowValue)
            continue;
        if (request.convert)
            rowValue->objectValue = request.convert->value(*rowValue);
        // A rejected entry leaves no gap, so row numbers are not positions in the preset: of A, B,
        // C with B rejected, C is row 1.
        if (request.filter && !request.filter->value(*rowValue))
            continue;
        entries.push_back(PresetEditionTableEntry::value_(std::move(*rowValue)));
    }
}

void PresetEditionTableContent::reloadSelection() {
    selection.clear();
    // Indexes past the rows are dropped here but stay in the request: {0, 5} over three rows
    // selects {0}.
    for (const auto index : request.selection)
        if (index < entries.size() && entries[index].asValue())
            selection.insert(index);
}

PresetEditionTableContent PresetEditionTableContent::with(const platform::IndexSet& indexes) const {
    auto copy = *this;
    copy.request.selection = indexes;
    copy.reloadSelection();
    return copy;
}
