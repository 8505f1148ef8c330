#pragma once

#include "Corvane/Kit/Sources/TagTable/SharedTagEditorList.hpp"
#include "Corvane/Kit/Sources/Utilities/MultiValuedString.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <vector>

/// The summary of the selected rows over the selected files, which the value editors load: the merged value of
/// every tag in every file, the edit state, and the choices that every tag of the set offers.
struct TagValueTableValueSet {
    std::vector<TagItem> tagItems;
    SharedTagEditorList editors;
    MultiValuedString string = MultiValuedString::none();
    bool isEdited = false;
    /// There is an editor, and every editor can edit every tag.
    bool canBeEdited = false;
    bool isSupported = true;
    /// The (choice, label) pairs that every tag offers, in the order of the tag that sorts first by name.
    std::vector<TagItem::FilteredChoice> filteredChoices;

    /// The set of no editors and no tags.
    TagValueTableValueSet() = default;
    /// Reads the editors (each through its own queue); the lists are kept as given. From any thread.
    TagValueTableValueSet(SharedTagEditorList editors, std::vector<TagItem> tagItems);

    /// Whether the tag is one of the set's.
    bool includes(const TagName& name) const;

    /// Compares the tags (by name, in order), the editors (by identity, in order), the merged value and the three
    /// flags; the choices take no part.
    bool operator==(const TagValueTableValueSet& other) const;
};
