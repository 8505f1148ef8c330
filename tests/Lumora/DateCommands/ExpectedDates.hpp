#pragma once

#include "DateCommand.hpp"
#include "FileDates.hpp"

#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <string>
#include <vector>

namespace datecommands {

/// What a date command should leave the dates of one file at, as the README says: each whole moment moved, set or
/// copied on its file's own clock (the file's modification date too), a day alone moved by the day part of a shift
/// and a time of day alone by its hours, the dates a command adds naming the moment it gives them, each date in its
/// own form but as its tag holds it (an IPTC time in whole seconds with an offset); and a date no command can write
/// in its form (a day tag holding a time beside its day) left as it was and named.
class ExpectedDates {
public:
    ExpectedDates(const DateCommand& command, const FileDates& before);

    /// The dates of the file after the command that differ from what it should give them, one line each
    /// ("ExifIFD:DateTimeOriginal: what").
    std::vector<std::string> faults(const FileDates& after) const;
    /// The date tags the command leaves out and names, in the order of their keys.
    const std::vector<const TagItem*>& leftOut() const { return leftOut_; }

private:
    const DateCommand& command_;
    const FileDates& before_;
    std::vector<const TagItem*> leftOut_;
};

} // namespace datecommands
