/*
 * Converts between Unix time and the stored count of seconds from 2001, and gives dates their text
 * and hash.
 */
#include "Platform/Date.hpp"

#include "Platform/DateFormatter.hpp"

#include <chrono>
#include <functional>

namespace platform {

Date Date::now() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return fromUnixTime(std::chrono::duration<double>(since).count());
}

Date Date::fromUnixTime(double seconds, std::optional<int32_t> offset) {
    return Date(seconds - referenceDateUnixTime, offset);
}

std::string Date::description() const {
    // The offset 0 replaces the date's own; a non-finite instant gives an empty text.
    return DateFormatter::string(Date(timeIntervalSinceReferenceDate, 0), "yyyy-MM-dd HH:mm:ss Z").value_or("");
}

std::size_t Date::hashValue() const {
    // -0.0 equals 0.0, so both must hash alike.
    return std::hash<double>{}(timeIntervalSinceReferenceDate == 0 ? 0.0 : timeIntervalSinceReferenceDate);
}

} // namespace platform
