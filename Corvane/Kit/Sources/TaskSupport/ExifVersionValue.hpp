#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <map>
#include <string>
#include <vector>

class TagEditor;

/// The EXIF version a file's tags are checked against: one from outside the file other than the file's own would
/// make the tags of its version that the file holds invalid (an older one), or claim tags the file does not hold (a
/// newer one), so the file keeps its own; a file without an ExifIFD has, against another picture's, the version the
/// tool gives the ExifIFD it makes. Its XMP copy names the file's version too.
class ExifVersionValue {
public:
    ExifVersionValue() = delete;

    /// The EXIF version the tool gives an ExifIFD it makes.
    static const std::string& madeVersion();
    /// The version tags (EXIF's, and its XMP copy) whose values (texts by tag) are other than the editor's file's
    /// own version: the XMP copy's own, else the EXIF one, else, for `anotherPicture`'s values into a file without
    /// an ExifIFD, `madeVersion`; a file's ExifIFD without a version takes the one given, and so does a file without
    /// one with values of its own picture (its sidecar, a table's row).
    static std::vector<TagName> otherThanOwn(const TagEditor& editor, const std::map<TagName, std::string>& values,
                                             bool anotherPicture);
};
