/*
 * Converts between instants and wall-clock fields and adds calendar amounts, using an ICU
 * Gregorian calendar built anew for each call. ICU calls do nothing once `status` holds a failure,
 * so one check after a run of calls covers them all.
 */
#include "Platform/Calendar.hpp"

#include "Platform/TimeZone.hpp"

#include <cmath>
#include <limits>
#include <memory>
#include <unicode/gregocal.h>

namespace platform {

namespace {

std::unique_ptr<icu::GregorianCalendar> makeCalendar(std::optional<int32_t> offset) {
    UErrorCode status = U_ZERO_ERROR;
    // The ICU calendar takes ownership of the zone, hence the release.
    auto calendar = std::make_unique<icu::GregorianCalendar>(TimeZone::forOffset(offset).release(),
                                                             icu::Locale("en_US_POSIX"), status);
    if (U_FAILURE(status))
        return nullptr;
    calendar->setLenient(true);
    return calendar;
}

// ICU's fields are 32-bit; larger amounts cannot be composed.
std::optional<int32_t> narrow(int64_t value) {
    // Half the 32-bit range, 1,073,741,823, which leaves headroom above the largest field passed
    // on.
    constexpr int64_t limit = std::numeric_limits<int32_t>::max() / 2;
    if (value > limit || value < -limit)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

} // namespace

DateComponents Calendar::components(const Date& date) const {
    DateComponents result;
    auto calendar = makeCalendar(offset_);
    if (!calendar || !std::isfinite(date.timeIntervalSinceReferenceDate))
        return result;
    UErrorCode status = U_ZERO_ERROR;
    // Rounds down, also before 1970: -0.5 ms becomes -1 ms and so stays in the second it belongs
    // to.
    calendar->setTime(std::floor(date.unixMilliseconds()), status);
    const auto field = [&](UCalendarDateFields f) { return static_cast<int64_t>(calendar->get(f, status)); };
    result.year = field(UCAL_EXTENDED_YEAR);
    // ICU counts months from 0; `date` subtracts the 1 again.
    result.month = field(UCAL_MONTH) + 1;
    result.day = field(UCAL_DATE);
    result.hour = field(UCAL_HOUR_OF_DAY);
    result.minute = field(UCAL_MINUTE);
    result.second = field(UCAL_SECOND);
    if (U_FAILURE(status))
        return {};
    return result;
}

std::optional<Date> Calendar::date(const DateComponents& c) const {
    const auto year = narrow(c.year.value_or(1)), month = narrow(c.month.value_or(1) - 1),
               day = narrow(c.day.value_or(1)), hour = narrow(c.hour.value_or(0)),
               minute = narrow(c.minute.value_or(0)), second = narrow(c.second.value_or(0));
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    auto calendar = makeCalendar(offset_);
    if (!calendar)
        return std::nullopt;
    // A new ICU calendar holds the current time. Without clearing, its milliseconds would end up
    // in the result.
    calendar->clear();
    calendar->set(UCAL_EXTENDED_YEAR, *year);
    calendar->set(UCAL_MONTH, *month);
    calendar->set(UCAL_DATE, *day);
    calendar->set(UCAL_HOUR_OF_DAY, *hour);
    calendar->set(UCAL_MINUTE, *minute);
    calendar->set(UCAL_SECOND, *second);
    UErrorCode status = U_ZERO_ERROR;
    const UDate milliseconds = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return Date::fromUnixTime(milliseconds / 1000.0, offset_);
}

std::optional<Date> Calendar::adding(const DateComponents& a, const Date& date) const {
    if (!std::isfinite(date.timeIntervalSinceReferenceDate))
        return std::nullopt;
    auto calendar = makeCalendar(offset_);
    if (!calendar)
        return std::nullopt;
    const double start = date.unixMilliseconds();
    // ICU gets whole milliseconds; the remainder is set aside and added back at the end.
    const double whole = std::floor(start);
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(whole, status);
    const int64_t years = a.year.value_or(0), months = a.month.value_or(0);
    // Bounding the years first keeps the multiplication by 12 within 64 bits.
    if (years > std::numeric_limits<int32_t>::max() || years < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    // Years and months are added in one step so that the day is shortened once at most. 29
    // February 2024 plus 1 year and 1 month is 13 months, giving 29 March 2025; by way of 28
    // February 2025 it would be the 28th.
    const auto totalMonths = narrow(years * 12 + months);
    const auto days = narrow(a.day.value_or(0));
    if (!totalMonths || !days)
        return std::nullopt;
    if (*totalMonths != 0)
        calendar->add(UCAL_MONTH, *totalMonths, status);
    if (*days != 0)
        calendar->add(UCAL_DATE, *days, status);
    const double wallClock = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    // These count as elapsed time, unlike days: across a clock change, 24 hours and 1 day can give
    // different instants.
    const double seconds = static_cast<double>(a.hour.value_or(0)) * 3600.0 +
                           static_cast<double>(a.minute.value_or(0)) * 60.0 + static_cast<double>(a.second.value_or(0));
    const double result = (wallClock + (start - whole)) / 1000.0 + seconds;
    if (!std::isfinite(result))
        return std::nullopt;
    // The result keeps the zone offset of the given date, even where this calendar computed in
    // another zone.
    return Date::fromUnixTime(result, date.zoneOffset);
}

} // namespace platform
