#pragma once

#include "Platform/Date.hpp"

#include <memory>
#include <string>
#include <unicode/timezone.h>

namespace platform {

/// The time zones dates are read and written in: the system's current zone (the TZ variable as it is now, else the
/// host's zone), or the fixed offset a date was read with.
class TimeZone {
public:
    static std::unique_ptr<icu::TimeZone> current();
    static std::unique_ptr<icu::TimeZone> fixed(int32_t offsetSeconds);
    /// The date's own offset when it has one, else the current zone.
    static std::unique_ptr<icu::TimeZone> forDate(const Date& date);
    static std::unique_ptr<icu::TimeZone> forOffset(std::optional<int32_t> offsetSeconds);
    /// The offset of the current zone from UTC at the instant, in seconds east (summer time included).
    static int32_t currentOffset(const Date& date);
    /// The name of the current zone ("Europe/Paris").
    static std::string currentName();
};

} // namespace platform
