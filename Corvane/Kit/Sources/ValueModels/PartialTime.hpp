#pragma once

#include "Platform/Date.hpp"
#include "Platform/DateComponents.hpp"

#include <cstdint>
#include <optional>
#include <string>

/// A wall-clock time (24-hour clock) without a date; fields are not range-checked until they meet the calendar.
struct PartialTime {
    int64_t hour = 0;
    int64_t minute = 0;
    int64_t second = 0;

    PartialTime(int64_t hour, int64_t minute, int64_t second)
        : hour(hour)
        , minute(minute)
        , second(second) {}
    /// The time of the instant, in the current zone.
    explicit PartialTime(const platform::Date& date);
    /// Now.
    PartialTime();
    static std::optional<PartialTime> fromOptional(const std::optional<platform::Date>& date);

    /// That time on 1 January 2000 in the current zone (lenient); now when it cannot be made.
    platform::Date date() const;
    platform::DateComponents dateComponents() const;
    std::string description() const;

    friend bool operator==(const PartialTime&, const PartialTime&) = default;
};

template <> struct std::hash<PartialTime> {
    std::size_t operator()(const PartialTime& t) const {
        return std::hash<int64_t>{}(t.hour) * 961 + std::hash<int64_t>{}(t.minute) * 31 +
               std::hash<int64_t>{}(t.second);
    }
};
