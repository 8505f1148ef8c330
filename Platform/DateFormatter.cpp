#include "Platform/DateFormatter.hpp"

#include "Platform/TimeZone.hpp"

#include <cmath>
#include <unicode/smpdtfmt.h>

namespace platform {

std::optional<std::string> DateFormatter::string(const Date& date, const std::string& pattern) {
    if (!std::isfinite(date.timeIntervalSinceReferenceDate))
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat formatter(icu::UnicodeString::fromUTF8(pattern), icu::Locale("en_US_POSIX"), status);
    if (U_FAILURE(status))
        return std::nullopt;
    formatter.adoptTimeZone(TimeZone::forDate(date).release());
    icu::UnicodeString text;
    formatter.format(std::floor(date.unixMilliseconds()), text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace platform
