#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"

// A preset's entries applied to one editor: each entry reads the editor's values as they stand when it runs and
// sets its tag through the editor's own rules, so later entries build on earlier ones.

/// Every entry in order, inside one edition session. Of several entries, one that removes the value of a tag that
/// describes the file's own picture (`describesOwnPicture`) is left out, as a clear of several tags leaves it. Dates
/// that cannot be written as asked keep their values; `DateEditionError` names them once every entry is applied.
void applyPresetEntries(TagEditor& editor, const PresetItem::Entries& entries);
/// One entry, without a session of its own; an entry for a tag outside the catalogue does nothing.
void applyPresetEntry(TagEditor& editor, const PresetItem::Entry& entry);
