#include "Platform/DateFormatter.hpp"

#include "Platform/TimeZone.hpp"

#include <cmath>
#include <map>
#include <memory>
#include <unicode/smpdtfmt.h>

namespace platform {

namespace {

/// Making a formatter costs about what formatting does: each thread keeps those of the last few patterns.
icu::SimpleDateFormat* formatterOf(const std::string& pattern) {
    thread_local std::map<std::string, std::unique_ptr<icu::SimpleDateFormat>> formatters;
    if (const auto found = formatters.find(pattern); found != formatters.end())
        return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    auto made = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern),
                                                        icu::Locale("en_US_POSIX"), status);
    if (U_FAILURE(status))
        return nullptr;
    constexpr size_t keptPatterns = 16;
    if (formatters.size() >= keptPatterns)
        formatters.clear();
    return formatters.emplace(pattern, std::move(made)).first->second.get();
}

} // namespace

std::optional<std::string> DateFormatter::string(const Date& date, const std::string& pattern) {
    if (!std::isfinite(date.timeIntervalSinceReferenceDate))
        return std::nullopt;
    auto* formatter = formatterOf(pattern);
    if (!formatter)
        return std::nullopt;
    formatter->adoptTimeZone(TimeZone::forDate(date).release());
    icu::UnicodeString text;
    formatter->format(std::floor(date.unixMilliseconds()), text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace platform
