#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"

#include <memory>
#include <vector>

class PresetEditEditionWindowController;
class PresetEditPropertyWindowController;

/// One row of the preset manager's right side: a header, the name or description of a group or a preset, or one
/// entry of a preset; it tells which rows are headers and makes the sheet that edits a row.
struct PresetEditableProperty {
    enum class Kind {
        groupHeader,
        groupName,
        groupDescription,
        presetHeader,
        presetName,
        presetDescription,
        editionHeader,
        editionEntry
    };

    Kind kind = Kind::groupHeader;
    /// The entry of an `editionEntry` row.
    PresetItem::EntryPointer entry;

    static PresetEditableProperty editionEntry(PresetItem::EntryPointer entry) {
        return {Kind::editionEntry, std::move(entry)};
    }
    static const std::vector<PresetEditableProperty>& allGroupProperties();
    static const std::vector<PresetEditableProperty>& allPresetProperties();

    bool isHeader() const {
        return kind == Kind::groupHeader || kind == Kind::presetHeader || kind == Kind::editionHeader;
    }
    /// The entry of an entry row; none for the others.
    PresetItem::EntryPointer fetchEditablePresetEntry() const { return kind == Kind::editionEntry ? entry : nullptr; }

    /// Entry rows compare their entries by value (tag name and edition), not by identity.
    bool operator==(const PresetEditableProperty& other) const;

    /// The name sheet for a name row, the description sheet for a description row, none for the others.
    std::shared_ptr<PresetEditPropertyWindowController> makeEditPropertyWindowController() const;
    /// The entry sheet for an entry row, none for the others.
    std::shared_ptr<PresetEditEditionWindowController> makeEditEditionWindowController() const;
};
