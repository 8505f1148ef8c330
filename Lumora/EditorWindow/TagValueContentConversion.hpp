#pragma once

#include "Corvane/Kit/Sources/TagTable/TagValueTableRequest.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"

/// The content value of one row of the window's tag table, as the value editor of the row's tag builds it. From
/// any thread (the table converts rows in parallel).
ContentValue contentFromTagValue(const TagValueTableRowValue& row);

/// The conversion of the window's tag table: each row's content value, boxed.
TagValueTableRequest::Convert makeTagValueContentConversion();
