#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <any>
#include <optional>

/// One row of the preset editor: the catalogue item of an entry's tag, the entry itself (shared with the preset),
/// its edition as it was when the row was made, and whether the tool can write the tag.
struct PresetEditionTableRowValue {
    TagItem tagItem;
    PresetItem::EntryPointer entry;
    PresetEdition edition;
    bool isWritable = false;
    /// The interface's converted cell content; empty when the request has no conversion.
    std::any objectValue;

    /// The row of the entry; none when the catalogue lacks its tag.
    static std::optional<PresetEditionTableRowValue> make(const PresetItem::EntryPointer& entry);
};
