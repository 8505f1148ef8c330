/*
 * Converts between wall-clock fields and instants through the current calendar, so one instant can
 * give different fields once the current zone changes. Zero stands in for a component the calendar
 * leaves out.
 */
#include "Corvane/Kit/Sources/ValueModels/DateTime.hpp"

#include "Platform/Calendar.hpp"

DateTime::DateTime(const PartialDate& date, const PartialTime& time)
    : year(date.year)
    , month(date.month)
    , day(date.day)
    , hour(time.hour)
    , minute(time.minute)
    , second(time.second) {}

DateTime::DateTime(const platform::Date& date) {
    const auto c = platform::Calendar::current().components(date);
    year = c.year.value_or(0);
    month = c.month.value_or(0);
    day = c.day.value_or(0);
    hour = c.hour.value_or(0);
    minute = c.minute.value_or(0);
    second = c.second.value_or(0);
}

std::optional<DateTime> DateTime::fromOptional(const std::optional<platform::Date>& date) {
    return date ? std::optional(DateTime(*date)) : std::nullopt;
}

// When the calendar gives no instant, the result is the time of the call and differs between
// calls.
platform::Date DateTime::date() const {
    return platform::Calendar::current().date(dateComponents()).value_or(platform::Date::now());
}
