#pragma once

#include "Platform/Date.hpp"
#include "Platform/DateComponents.hpp"

#include <optional>

namespace platform {

/// A Gregorian calendar, made for each use, in the system's current zone or in the fixed offset a date was read with.
class Calendar {
public:
    static Calendar current() { return Calendar(std::nullopt); }
    /// The calendar of the offset the date was read with, else of the current zone.
    static Calendar forDate(const Date& date) { return Calendar(date.zoneOffset); }
    static Calendar withOffset(std::optional<int32_t> offsetSeconds) { return Calendar(offsetSeconds); }

    std::optional<int32_t> zoneOffset() const { return offset_; }

    /// The six fields of the instant on the wall clock of the zone; the year is the extended year (0 is 1 BC);
    /// fractions of a second are dropped.
    DateComponents components(const Date& date) const;

    /// The instant of the fields read as wall-clock time. Lenient: a field beyond its range carries into the next
    /// larger unit (month 13 is January of the next year). Absent fields take their lowest value (year 1, January,
    /// day 1, midnight). None when the fields are too large to compose.
    std::optional<Date> date(const DateComponents& components) const;

    /// The instant plus the present fields as amounts: years and months first (a day that the month lacks becomes
    /// its last day), then days on the wall clock, then hours, minutes and seconds. The fraction of a second stays.
    std::optional<Date> adding(const DateComponents& amounts, const Date& date) const;

private:
    explicit Calendar(std::optional<int32_t> offset)
        : offset_(offset) {}
    std::optional<int32_t> offset_;
};

} // namespace platform
