#pragma once

#include "Corvane/Kit/Sources/ValueModels/DateValues.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <stdexcept>
#include <string>
#include <vector>

/// The dates of one file that could not be written as asked, each tag with the reason; those tags keep their value.
class DateEditionError : public std::runtime_error {
public:
    /// Each reason once, in the order given.
    DateEditionError(const std::string& path, std::vector<std::string> reasons);

    const std::vector<std::string>& reasons() const { return reasons_; }

    /// The tag's date would fall outside the years 1 to 9999.
    static std::string outOfRange(const TagItem& item);
    /// The fields put in the tag's date give no date of the calendar (the 31st of February, hour 25).
    static std::string noSuchDate(const TagItem& item);
    /// The day tag holds a time beside its day, which the tool would not write into it.
    static std::string timeBesideDay(const TagItem& item);
    /// The moment asked for is a wall-clock time that the current zone skips.
    static std::string skippedTime(const DateValues& values);
    /// The XMP dates keep their values: the tool would write the XMP again with one value of each of the tags held
    /// more than once (by group and name, "XMP-microsoft:RatingPercent").
    static std::string heldXMPCopies(const std::vector<const TagItem*>& dates, const std::vector<std::string>& tags);

private:
    std::vector<std::string> reasons_;
};
