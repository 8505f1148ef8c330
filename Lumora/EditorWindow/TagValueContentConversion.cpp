#include "Lumora/EditorWindow/TagValueContentConversion.hpp"

#include "Lumora/TagInspector/GenericTagValueContent.hpp"

ContentValue contentFromTagValue(const TagValueTableRowValue& row) {
    return genericContentFromTagValue(row);
}

TagValueTableRequest::Convert makeTagValueContentConversion() {
    return std::make_shared<Identified<TagValueTableRequest::Conversion>>(
        [](const TagValueTableRowValue& row) -> std::any { return contentFromTagValue(row); });
}
