#pragma once

#include "DateCommand.hpp"
#include "FileDates.hpp"

#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <set>
#include <string>
#include <vector>

namespace datecommands {

/// What a date command should leave the dates of one file at, as the README says: each whole moment moved, set or
/// copied on its file's own clock (the file's modification date too), a day alone moved by the day part of a shift
/// and a time of day alone by its hours, the dates a command adds naming the moment it gives them, each date in its
/// own form but as its tag holds it (an IPTC time in whole seconds with an offset); and a date no command can write
/// in its form (a day tag holding a time beside its day), or an XMP date the command would move in a file whose XMP
/// holds tags more than once (which ExifTool would make one value each), left as it was and named.
class ExpectedDates {
public:
    /// With the XMP tags the file holds more than once, by group and name ("XMP-microsoft:RatingPercent").
    ExpectedDates(const DateCommand& command, const FileDates& before, std::vector<std::string> xmpCopies);

    /// The dates of the file after the command that differ from what it should give them, one line each
    /// ("ExifIFD:DateTimeOriginal: what").
    std::vector<std::string> faults(const FileDates& after) const;
    /// Why the command leaves dates out, as it names them: each day tag holding a time, in the order of their keys,
    /// then the XMP dates it would move, if any; none when it leaves none out.
    std::vector<std::string> reasons() const;

private:
    const DateCommand& command_;
    const FileDates& before_;
    std::vector<std::string> xmpCopies_;
    std::vector<const TagItem*> timesBesideDays_;
    /// The keys of the XMP dates left out, and their tags in the order of their names.
    std::set<std::string> xmpKeysLeftOut_;
    std::vector<const TagItem*> xmpDatesLeftOut_;
};

} // namespace datecommands
