#include "Platform/TimeZone.hpp"

#include <cstdlib>
#include <string>
#include <unicode/simpletz.h>

namespace platform {

std::unique_ptr<icu::TimeZone> TimeZone::current() {
    const char* variable = std::getenv("TZ");
    std::string id = variable ? variable : "";
    if (!id.empty() && id.front() == ':')
        id.erase(0, 1);
    if (!id.empty() && id.front() != '/') {
        std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
        if (zone && *zone != icu::TimeZone::getUnknown())
            return zone;
    }
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::detectHostTimeZone());
}

std::unique_ptr<icu::TimeZone> TimeZone::fixed(int32_t offsetSeconds) {
    return std::make_unique<icu::SimpleTimeZone>(offsetSeconds * 1000, icu::UnicodeString(u"Fixed"));
}

std::unique_ptr<icu::TimeZone> TimeZone::forDate(const Date& date) {
    return forOffset(date.zoneOffset);
}

std::unique_ptr<icu::TimeZone> TimeZone::forOffset(std::optional<int32_t> offsetSeconds) {
    return offsetSeconds ? fixed(*offsetSeconds) : current();
}

} // namespace platform
