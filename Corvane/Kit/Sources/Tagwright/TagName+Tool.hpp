#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <string>

// Which names may reach the tool as arguments or JSON keys. The tool evaluates other texts in a name (a "$" with
// braces, for example) as code, so a name is either made of plain words or not sent at all.

/// A text of letters, digits, "_", "#" and "-" only, not empty.
bool isToolWord(const std::string& text);
/// Both the stream and the key are tool words.
bool isToolName(const TagName& name);
/// Whether a value from outside (a table, a sidecar, another file) may set the tag: of the File stream only the
/// modification date and the file tags, which the storages write themselves; others (a link target, a test name)
/// would make the tool act on the file system.
bool isImportableName(const TagName& name);
/// Whether a value of another file (imported from it or its sidecar, pasted, put in a preset) may set the tag: an
/// importable name, but neither the other file's modification date nor a tag that describes a file's own picture
/// and layout, which the tool itself never copies from another file (its unsafe tags: size, compression, samples,
/// strips and tiles, colour profile …) or writes at all (its protected ones: the offsets of embedded images).
bool isTakenFromAnotherFile(const TagName& name);
