/*
 * Leaves the conversion to the editor type chosen by the row's tag, and wraps that call for the
 * table's requests.
 */
#include "Lumora/EditorWindow/TagValueContentConversion.hpp"

#include "Lumora/ValueEditors/EditorChoice.hpp"

ContentValue contentFromTagValue(const TagValueTableRowValue& row) {
    return editionViewControllerType(row.tagItem).contentFromTagValue(row);
}

TagValueTableRequest::Convert makeTagValueContentConversion() {
    // The lambda captures nothing, so the conversion can outlive whoever asked for it.
    return std::make_shared<Identified<TagValueTableRequest::Conversion>>(
        [](const TagValueTableRowValue& row) -> std::any { return contentFromTagValue(row); });
}
