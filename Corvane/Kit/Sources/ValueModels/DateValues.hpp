#pragma once

#include "Platform/Date.hpp"
#include "Platform/DateComponents.hpp"

#include <cstdint>
#include <optional>
#include <string>

/// Optional calendar components: what a date edition sets, puts into a date, or adds to it as amounts. Text form:
/// "YY: 2021, MM: 3, DD: 7, hh: 9, mm: 5, ss: 0" with the present fields only.
struct DateValues {
    std::optional<int64_t> day;
    std::optional<int64_t> month;
    std::optional<int64_t> year;
    std::optional<int64_t> hour;
    std::optional<int64_t> minute;
    std::optional<int64_t> second;

    DateValues() = default;
    /// All six fields of the instant in the current zone; all absent for no instant.
    static DateValues fromDate(const std::optional<platform::Date>& date);
    /// Reads the text form leniently: what cannot be read leaves its field absent; never fails.
    static DateValues fromDescription(const std::optional<std::string>& text);
    /// Reads the text form strictly: none unless every entry is a known key with an integer (the empty text is
    /// the empty set of values).
    static std::optional<DateValues> parse(const std::string& text);

    std::string description() const;
    bool isEmpty() const { return !day && !month && !year && !hour && !minute && !second; }
    platform::DateComponents dateComponents() const { return {year, month, day, hour, minute, second}; }

    /// The instant of the present fields in the current zone (absent ones take year 1, January, day 1, midnight).
    std::optional<platform::Date> date() const;
    /// As `date`, for a wall-clock time the current zone has: none for a field out of its range (the 31st of
    /// February, hour 25) or a time the zone skips (the hour a summer time begins).
    std::optional<platform::Date> existingDate() const;
    /// The instant with the present fields put in (on the wall clock of the zone it was read with, else the current
    /// one); out-of-range results carry over. None for no instant.
    std::optional<platform::Date> updateDate(const std::optional<platform::Date>& date) const;
    /// The instant with the present fields put in on the wall clock of the zone it was read with, else the current
    /// one, its fraction of a second kept; none when that wall-clock time is one the zone lacks (as `existingDate`).
    std::optional<platform::Date> updateExistingDate(const platform::Date& date) const;
    /// The instant plus the present fields as amounts; none for no instant.
    std::optional<platform::Date> shiftDate(const std::optional<platform::Date>& date) const;

    friend bool operator==(const DateValues&, const DateValues&) = default;
};
