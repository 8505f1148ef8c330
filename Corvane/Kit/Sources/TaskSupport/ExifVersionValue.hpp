#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <map>
#include <string>

class TagEditor;

/// The EXIF version a file's tags are checked against: one from outside the file that is older than the file's own
/// would make the tags of the newer version the file holds invalid, so the file keeps its own.
class ExifVersionValue {
public:
    ExifVersionValue() = delete;

    /// Whether the values (texts by tag) give the editor's file an EXIF version older than its own.
    static bool isOlderThanOwn(const TagEditor& editor, const std::map<TagName, std::string>& values);
    static const TagName& name();
};
