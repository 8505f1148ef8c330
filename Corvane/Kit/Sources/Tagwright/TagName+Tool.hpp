#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <string>

// Which names may reach the tool as arguments or JSON keys. The tool evaluates other texts in a name (a "$" with
// braces, for example) as code, so a name is either made of plain words or not sent at all.

/// A text of letters, digits, "_", "#" and "-" only, not empty.
bool isToolWord(const std::string& text);
/// Both the stream and the key are tool words.
bool isToolName(const TagName& name);
