#pragma once

#include "Corvane/Kit/Sources/TagTable/SharedTagEditorList.hpp"
#include "Corvane/Kit/Sources/Utilities/MultiValuedString.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <any>
#include <vector>

/// One row of the tag inspector: a catalogue tag shown across the selected files, with the files' values merged
/// into one, whether some file holds an unsaved edit of it and whether every file can edit it. A snapshot: later
/// edits of the editors do not change it.
struct TagValueTableRowValue {
    TagItem tagItem;
    SharedTagEditorList editors;
    MultiValuedString string = MultiValuedString::none();
    bool isEdited = false;
    /// True for no editors.
    bool canBeEdited = true;
    bool isSupported = true;
    /// The interface's converted cell content; empty when the request has no conversion.
    std::any objectValue;

    /// Reads every field from the editors (each through its own queue); from any thread.
    TagValueTableRowValue(SharedTagEditorList editors, TagItem tagItem);

    /// The rows of the items, equal to the ones the constructor makes one by one, read with one pass over each
    /// editor (concurrently, one editor per iteration): what a reload of many rows over many files needs.
    static std::vector<TagValueTableRowValue> rows(const SharedTagEditorList& editors, std::vector<TagItem> tagItems);

private:
    TagValueTableRowValue(SharedTagEditorList editors, TagItem tagItem, MultiValuedString string, bool isEdited,
                          bool canBeEdited);
};
