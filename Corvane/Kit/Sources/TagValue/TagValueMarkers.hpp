#pragma once

#include <optional>
#include <string>

// The two edits of a tag that are not a new text. They differ only in presence: nothing else stands for either,
// and a text of blanks is an ordinary value.

/// The empty text: remove the tag's value from the file.
const std::optional<std::string>& TagValueClear();
/// No text: drop the pending edit of the tag, so that the value read from the file applies again.
const std::optional<std::string>& TagValueRestore();
