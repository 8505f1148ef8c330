#pragma once

#include "Corvane/Kit/Sources/TagTable/TagValueTableRequest.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"

/// The content value of one row of the window's tag table, as the value editor of the row's tag builds it. From
/// any thread (the table converts rows in parallel); dates follow the user's date and time styles at each call.
ContentValue contentFromTagValue(const TagValueTableRowValue& row);

/// The conversion of the window's tag table: each row's content value, as a new box (a request given a new one
/// converts every row again).
TagValueTableRequest::Convert makeTagValueContentConversion();
