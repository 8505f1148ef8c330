#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <map>
#include <string>

class TagEditor;

/// The EXIF version a file's tags are checked against: one from outside the file other than the file's own would
/// make the tags of its version that the file holds invalid (an older one), or claim tags the file does not hold (a
/// newer one), so the file keeps its own.
class ExifVersionValue {
public:
    ExifVersionValue() = delete;

    /// Whether the values (texts by tag) give the editor's file an EXIF version other than its own.
    static bool isOtherThanOwn(const TagEditor& editor, const std::map<TagName, std::string>& values);
    static const TagName& name();
};
