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
/// Whether the tag describes a file's own picture and layout, outside the File stream: the tool's unsafe tags
/// (`TagItem::isUnsafeToCopy`: size, compression, samples, strips and tiles, colour profile …), which it never
/// copies from another file nor deletes with a whole block, and its protected ones (the offsets of embedded images),
/// which it writes itself.
bool describesOwnPicture(const TagName& name);
/// Whether the tag describes the picture a file holds although the tool copies it from one file to another: the size
/// EXIF and XMP record (ExifImageWidth, XMP-tiff:ImageWidth), the resolution and the colour space, and the XMP
/// copies of the tags that describe a file's own picture (XMP-tiff:BitsPerSample). Another picture's values of them
/// describe that picture.
bool describesPicture(const TagName& name);
/// Whether a value of another file (imported from it or its sidecar, pasted, put in a preset) may set the tag: an
/// importable name, but neither the other file's modification date nor a tag that describes a file's own picture.
bool isTakenFromAnotherFile(const TagName& name);
/// Whether a value of another picture (imported from it, or pasted as copied from it) may set the tag: one taken
/// from another file that does not describe that picture (`describesPicture`), which stays the target's.
bool isTakenFromAnotherPicture(const TagName& name);
