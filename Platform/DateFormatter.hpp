#pragma once

#include "Platform/Date.hpp"

#include <optional>
#include <string>

namespace platform {

/// Writes instants with a Unicode date pattern in the locale "en_US_POSIX" (Gregorian, ASCII digits), on the wall
/// clock of the offset the date was read with, else of the system's current zone.
class DateFormatter {
public:
    static std::optional<std::string> string(const Date& date, const std::string& pattern);
};

} // namespace platform
