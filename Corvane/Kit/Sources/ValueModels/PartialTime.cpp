/*
 * Converts between an instant and its time of day through the current calendar. The day is lost on
 * the way: an instant turned into a time and back with date() lands on the fixed day set in
 * dateComponents().
 */
#include "Corvane/Kit/Sources/ValueModels/PartialTime.hpp"

#include "Platform/Calendar.hpp"

PartialTime::PartialTime(const platform::Date& date) {
    const auto c = platform::Calendar::current().components(date);
    hour = c.hour.value_or(0);
    minute = c.minute.value_or(0);
    second = c.second.value_or(0);
}

PartialTime::PartialTime()
    : PartialTime(platform::Date::now()) {}

std::optional<PartialTime> PartialTime::fromOptional(const std::optional<platform::Date>& date) {
    return date ? std::optional(PartialTime(*date)) : std::nullopt;
}

platform::Date PartialTime::date() const {
    return platform::Calendar::current().date(dateComponents()).value_or(platform::Date::now());
}

platform::DateComponents PartialTime::dateComponents() const {
    // With a fixed day, equal times give equal instants whenever date() is called.
    return {2000, 1, 1, hour, minute, second};
}

std::string PartialTime::description() const {
    return "PartialTime(hour: " + std::to_string(hour) + ", minute: " + std::to_string(minute) +
           ", second: " + std::to_string(second) + ")";
}
