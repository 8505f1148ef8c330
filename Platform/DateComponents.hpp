#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// Optional calendar fields, read as local time of the calendar that composes them.
struct DateComponents {
    std::optional<int64_t> year;
    std::optional<int64_t> month;
    std::optional<int64_t> day;
    std::optional<int64_t> hour;
    std::optional<int64_t> minute;
    std::optional<int64_t> second;

    friend bool operator==(const DateComponents&, const DateComponents&) = default;
};

} // namespace platform
