#pragma once

#include "Corvane/Kit/Sources/TagTable/TagValueTableRowValue.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"

/// The content value of a tag-table row as every value editor starts it: the tag's display name and full name,
/// the merged value as text (a list's elements as they are, a placeholder for several values or none), the edited
/// flag, a subtitle when the tag cannot be edited, the tag's note, and the row itself as source. From any thread
/// (tables convert in parallel).
ContentValue genericContentFromTagValue(const TagValueTableRowValue& row);
