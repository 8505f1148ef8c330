#pragma once

#include "Corvane/Kit/Sources/TagStorages/GroupValues.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

/// Where the EXIF values of another file go: a tag of a raw format's own directory is that format's, not the standard
/// tag of its name, and goes into no other file; the others go into the directories the standard puts them in, not
/// into another directory the file held them in (a DNG's IFD0 ImageNumber).
class ExifDirectoryPlacement {
public:
    ExifDirectoryPlacement() = delete;

    /// Whether a value held in the groups (as read, each with its value) is, where IFD0 is a raw format's own
    /// directory (a Panasonic raw file's), that format's: held in IFD0 and in no directory the standard puts the tag
    /// in, under a name the raw directory gives another tag (`TagItem::hasRawDirectoryNamesake`).
    static bool isRawDirectoryValue(const TagName& name, const GroupValues& groups);
    /// The groups of a value of another file without the EXIF directories the standard does not put the tag in.
    static GroupValues standardGroups(const TagName& name, const GroupValues& groups);
};
