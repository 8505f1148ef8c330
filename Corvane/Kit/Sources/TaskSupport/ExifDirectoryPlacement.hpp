#pragma once

#include "Corvane/Kit/Sources/TagStorages/GroupValues.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

class TagStorage;

/// Where the EXIF values of another file go: a tag of a raw format's own directory is that format's, not the standard
/// tag of its name, and goes into no other file; the others go into the directories the standard puts them in, not
/// into another directory the file held them in (a DNG's IFD0 ImageNumber).
class ExifDirectoryPlacement {
public:
    ExifDirectoryPlacement() = delete;

    /// Whether the storage's value of the tag is held only in its file's raw directory (a Panasonic raw file's IFD0)
    /// under a tag that is not the standard one of its name (`TagItem::hasRawDirectoryNamesake`).
    static bool isRawDirectoryValue(const TagStorage& storage, const TagName& name);
    /// The groups of a value of another file without the EXIF directories the standard does not put the tag in.
    static GroupValues standardGroups(const TagName& name, const GroupValues& groups);
};
