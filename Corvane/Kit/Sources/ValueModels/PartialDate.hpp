#pragma once

#include "Platform/Date.hpp"
#include "Platform/DateComponents.hpp"

#include <cstdint>
#include <optional>
#include <string>

/// A calendar date without a time; fields are not range-checked until they meet the calendar.
struct PartialDate {
    int64_t year = 0;
    int64_t month = 0;
    int64_t day = 0;

    PartialDate(int64_t year, int64_t month, int64_t day)
        : year(year)
        , month(month)
        , day(day) {}
    /// The day of the instant, in the current zone.
    explicit PartialDate(const platform::Date& date);
    /// Today.
    PartialDate();
    static std::optional<PartialDate> fromOptional(const std::optional<platform::Date>& date);

    /// Midnight of that day in the current zone (lenient: day 30 of February is in March); now when it cannot be made.
    platform::Date date() const;
    platform::DateComponents dateComponents() const;
    std::string description() const;

    friend bool operator==(const PartialDate&, const PartialDate&) = default;
};

template <> struct std::hash<PartialDate> {
    std::size_t operator()(const PartialDate& d) const {
        return std::hash<int64_t>{}(d.year) * 961 + std::hash<int64_t>{}(d.month) * 31 + std::hash<int64_t>{}(d.day);
    }
};
