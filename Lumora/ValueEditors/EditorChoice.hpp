#pragma once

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
