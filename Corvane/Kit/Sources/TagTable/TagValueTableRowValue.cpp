#include "Corvane/Kit/Sources/TagTable/TagValueTableRowValue.hpp"

#include "Tagwright/Kit/TagItems/TagType.hpp"

#include <utility>

TagValueTableRowValue::TagValueTableRowValue(SharedTagEditorList editors_, TagItem tagItem_)
    : tagItem(std::move(tagItem_))
    , editors(std::move(editors_))
    , string(MultiValuedString::fromValues(currentOrEmptyValues(editors, tagItem.name)))
    , isEdited(isValueEdited(editors, tagItem.name))
    , canBeEdited(canEditValue(editors, tagItem.name))
    , isSupported(::isSupported(tagItem.type)) {}
