#pragma once

#include <vector>

namespace datecommands {

/// A date command as the user gives it: its kind and, for a shift, its amounts.
struct DateCommand {
    enum class Kind { shift, update, set, setFromOne, gpsFromCapture, restoreSome, restoreSection };

    const char* name;
    Kind kind;
    int months = 0;
    int days = 0;
    int hours = 0;

    /// The commands the check runs: shifts forward and back across the summer-time changes, by months and by hours,
    /// an Update of the month to 7, Set (`setInstant`), Set All Dates from One and the GPS stamps from
    /// DateTimeOriginal, a Restore of some dates after an hour's shift and of the Date and Time section after a shift.
    static const std::vector<DateCommand>& all();
    /// The moment Set gives: 2024-07-15 12:00 in the zone of TZ.
    static double setInstant();
};

} // namespace datecommands
