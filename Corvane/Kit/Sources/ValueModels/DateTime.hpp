#pragma once

#include "Corvane/Kit/Sources/ValueModels/PartialDate.hpp"
#include "Corvane/Kit/Sources/ValueModels/PartialTime.hpp"

/// A calendar date and a wall-clock time as plain fields (whole seconds, no zone).
struct DateTime {
    int64_t year = 0;
    int64_t month = 0;
    int64_t day = 0;
    int64_t hour = 0;
    int64_t minute = 0;
    int64_t second = 0;

    DateTime(const PartialDate& date, const PartialTime& time);
    /// The fields of the instant, in the current zone.
    explicit DateTime(const platform::Date& date);
    static std::optional<DateTime> fromOptional(const std::optional<platform::Date>& date);

    PartialDate partialDate() const { return {year, month, day}; }
    PartialTime partialTime() const { return {hour, minute, second}; }
    /// The instant of the fields in the current zone (lenient); now when it cannot be made.
    platform::Date date() const;
    platform::DateComponents dateComponents() const { return {year, month, day, hour, minute, second}; }

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

template <> struct std::hash<DateTime> {
    std::size_t operator()(const DateTime& d) const {
        return std::hash<PartialDate>{}(d.partialDate()) * 31 + std::hash<PartialTime>{}(d.partialTime());
    }
};
