/*
 * Converts between an instant and its calendar day. Both directions ask the current calendar, so
 * the same instant can give another day once the zone changes.
 */
#include "Corvane/Kit/Sources/ValueModels/PartialDate.hpp"

#include "Platform/Calendar.hpp"

PartialDate::PartialDate(const platform::Date& date) {
    const auto c = platform::Calendar::current().components(date);
    // A component the calendar does not supply becomes 0.
    year = c.year.value_or(0);
    month = c.month.value_or(0);
    day = c.day.value_or(0);
}

PartialDate::PartialDate()
    : PartialDate(platform::Date::now()) {}

std::optional<PartialDate> PartialDate::fromOptional(const std::optional<platform::Date>& date) {
    return date ? std::optional(PartialDate(*date)) : std::nullopt;
}

platform::Date PartialDate::date() const {
    return platform::Calendar::current().date(dateComponents()).value_or(platform::Date::now());
}

platform::DateComponents PartialDate::dateComponents() const {
    // The zero hour, minute and second are what put date() at midnight.
    return {year, month, day, 0, 0, 0};
}

std::string PartialDate::description() const {
    return "PartialDate(year: " + std::to_string(year) + ", month: " + std::to_string(month) +
           ", day: " + std::to_string(day) + ")";
}
