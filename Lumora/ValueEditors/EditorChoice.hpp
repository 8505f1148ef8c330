#pragma once

#include "Corvane/Kit/Sources/TagTable/TagValueTableRequest.hpp"
#include "Lumora/ValueEditors/EditionViewControllerType.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

/// The editor class of a tag, from its catalogue record alone (count, list flag, choices, type; never whether it
/// can be written): lists of texts go to the keyword editor, other values of several numbers to the text editor,
/// tags with choices to the enumerated editor, then by type (speed, country, text, number, yes-or-no, date and
/// time, Base64 image); the unknown editor otherwise. Wherever the program compares editor kinds it uses this.
const EditionViewControllerType& editionViewControllerType(const TagItem& tagItem);

/// The editor of a value composed for an action: the date action editor for date and time tags, else the editor
/// class of the tag.
const EditionViewControllerType& actionViewControllerType(const TagItem& tagItem);

/// The row of the tag table as the editor class of its tag shows it: what the tag table's conversion gives each
/// row. From any thread (tables convert in parallel); the date formats follow the user's settings at each call.
ContentValue contentFromTagValue(const TagValueTableRowValue& row);

/// The tag table's conversion of its rows into `contentFromTagValue`, as a new box: a request given a new one
/// converts every row again (as after a change of the user's date or time style).
TagValueTableRequest::Convert makeContentConversion();
