/*
 * Makes a row from a preset entry by looking up its tag name and copying the catalogue item found
 * into the row.
 */
#include "Corvane/Kit/Sources/TagTable/PresetEditionTableRowValue.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"

std::optional<PresetEditionTableRowValue> PresetEditionTableRowValue::make(const PresetItem::EntryPointer& entry) {
    const auto* tagItem = item(entry->tagName());
    if (!tagItem)
        return std::nullopt;
    return PresetEditionTableRowValue{*tagItem, entry, entry->edition(), tagItem->isWritable, {}};
}
