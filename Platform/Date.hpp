#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// An instant, in seconds (with fractions) from 1 January 2001 00:00:00 UTC. A date read from a text that named its
/// zone offset keeps that offset, so that it is written back as it was read; equality looks at the instant only.
struct Date {
    static constexpr double referenceDateUnixTime = 978307200.0;

    double timeIntervalSinceReferenceDate = 0;
    std::optional<int32_t> zoneOffset; ///< seconds east of UTC

    Date() = default;
    explicit Date(double timeIntervalSinceReferenceDate, std::optional<int32_t> zoneOffset = std::nullopt)
        : timeIntervalSinceReferenceDate(timeIntervalSinceReferenceDate)
        , zoneOffset(zoneOffset) {}

    static Date now();
    static Date fromUnixTime(double seconds, std::optional<int32_t> zoneOffset = std::nullopt);

    double unixTime() const { return timeIntervalSinceReferenceDate + referenceDateUnixTime; }
    double unixMilliseconds() const { return unixTime() * 1000.0; }
    Date addingTimeInterval(double seconds) const { return Date(timeIntervalSinceReferenceDate + seconds, zoneOffset); }

    /// "2021-05-03 10:34:56 +0000", always in UTC.
    std::string description() const;
    std::size_t hashValue() const;

    friend bool operator==(const Date& a, const Date& b) {
        return a.timeIntervalSinceReferenceDate == b.timeIntervalSinceReferenceDate;
    }
};

} // namespace platform
