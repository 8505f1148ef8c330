#include "Platform/TimeZone.hpp"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <unicode/simpletz.h>

namespace platform {

namespace {

std::unique_ptr<icu::TimeZone> zoneNamed(std::string id) {
    if (!id.empty() && id.front() == ':')
        id.erase(0, 1);
    if (!id.empty() && id.front() != '/') {
        std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
        if (zone && *zone != icu::TimeZone::getUnknown())
            return zone;
    }
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::detectHostTimeZone());
}

} // namespace

std::unique_ptr<icu::TimeZone> TimeZone::current() {
    // The zone of the last TZ value seen, kept because finding the host's zone reads the file system and is not
    // safe on several threads at once. Never destroyed: workers may still read dates while the program exits.
    struct Cache {
        std::mutex mutex;
        std::optional<std::string> key;
        std::unique_ptr<icu::TimeZone> zone;
    };
    static auto& cache = *new Cache;
    const char* variable = std::getenv("TZ");
    const std::string key = variable ? variable : "";
    std::lock_guard lock(cache.mutex);
    if (!cache.zone || cache.key != key) {
        cache.zone = zoneNamed(key);
        cache.key = key;
    }
    return std::unique_ptr<icu::TimeZone>(cache.zone->clone());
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

int32_t TimeZone::currentOffset(const Date& date) {
    int32_t raw = 0, daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    current()->getOffset(date.unixMilliseconds(), false, raw, daylight, status);
    return U_FAILURE(status) ? 0 : (raw + daylight) / 1000;
}

std::string TimeZone::currentName() {
    icu::UnicodeString id;
    std::string name;
    current()->getID(id).toUTF8String(name);
    return name;
}

} // namespace platform
