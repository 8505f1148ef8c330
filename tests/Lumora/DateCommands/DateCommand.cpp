/*
 * Supplies the fixed list of date commands to run and the moment that Set gives.
 */
#include "DateCommand.hpp"

#include "FileDates.hpp"

#include <ctime>

namespace datecommands {

const std::vector<DateCommand>& DateCommand::all() {
    // The numbers are months, days and hours; for the restores they are the shift made before
    // restoring, so {0, 0, 1} is one hour.
    static const std::vector<DateCommand> list{
        {"Shift forward across a change", Kind::shift, 0, 2, 1},
        {"Shift back across a change", Kind::shift, 0, -2, -1},
        {"Shift Month +2", Kind::shift, 2},
        {"Shift Month -6", Kind::shift, -6},
        {"Shift 49 hours", Kind::shift, 0, 0, 49},
        {"Update Month 7", Kind::update},
        {"Set", Kind::set},
        {"Set All Dates from One", Kind::setFromOne},
        {"GPS from the capture date", Kind::gpsFromCapture},
        {"Restore of some dates", Kind::restoreSome, 0, 0, 1},
        {"Restore of the date section", Kind::restoreSection, 0, 1, 3},
    };
    return list;
}

double DateCommand::setInstant() {
    std::tm fields{};
    fields.tm_year = 2024 - 1900;
    // Months count from 0 in std::tm, so 6 is July.
    fields.tm_mon = 6;
    fields.tm_mday = 15;
    fields.tm_hour = 12;
    return *FileDates::instantOf(fields, std::nullopt);
}

} // namespace datecommands
