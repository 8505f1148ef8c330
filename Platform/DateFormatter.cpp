/*
 * Formats dates through ICU with formatters that each thread keeps for itself by pattern, so no
 * lock is needed. A call turns away non-finite dates, takes a kept formatter or makes a temporary
 * one, sets the zone and then formats.
 */
#include "Platform/DateFormatter.hpp"

#include "Platform/TimeZone.hpp"

#include <cmath>
#include <map>
#include <memory>
#include <unicode/smpdtfmt.h>

namespace platform {

namespace {

std::unique_ptr<icu::SimpleDateFormat> madeFormatter(const std::string& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    auto made = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern),
                                                        icu::Locale("en_US_POSIX"), status);
    return U_FAILURE(status) ? nullptr : std::move(made);
}

/// Set once the thread's kept formatters are gone (as the program exits): each date then gets a formatter of its own.
thread_local bool keptFormattersGone = false;

/// Making a formatter costs about what formatting does: each thread keeps those of the last few patterns.
struct KeptFormatters {
    std::map<std::string, std::unique_ptr<icu::SimpleDateFormat>> byPattern;

    KeptFormatters() = default;
    KeptFormatters(const KeptFormatters&) = delete;
    KeptFormatters& operator=(const KeptFormatters&) = delete;
    // The flag is a plain bool without a destructor, so it can still be read after this object has
    // gone.
    ~KeptFormatters() { keptFormattersGone = true; }

    icu::SimpleDateFormat* of(const std::string& pattern) {
        if (const auto found = byPattern.find(pattern); found != byPattern.end())
            return found->second.get();
        auto made = madeFormatter(pattern);
        if (!made)
            return nullptr;
        constexpr size_t keptPatterns = 16;
        // A 17th pattern empties the whole map, which destroys the formatters handed out before: a
        // pointer from here is good only until the next call.
        if (byPattern.size() >= keptPatterns)
            byPattern.clear();
        return byPattern.emplace(pattern, std::move(made)).first->second.get();
    }
};

} // namespace

std::optional<std::string> DateFormatter::string(const Date& date, const std::string& pattern) {
    if (!std::isfinite(date.timeIntervalSinceReferenceDate))
        return std::nullopt;
    std::unique_ptr<icu::SimpleDateFormat> own;
    icu::SimpleDateFormat* formatter = nullptr;
    if (keptFormattersGone) {
        own = madeFormatter(pattern);
        formatter = own.get();
    } else {
        thread_local KeptFormatters kept;
        formatter = kept.of(pattern);
    }
    if (!formatter)
        return std::nullopt;
    // The formatter takes ownership of the zone, hence release(). It is set on every call because
    // a kept formatter still has the zone of the date before.
    formatter->adoptTimeZone(TimeZone::forDate(date).release());
    icu::UnicodeString text;
    // floor rounds towards the past on both sides of 1970: -0.5 ms becomes -1, not 0.
    formatter->format(std::floor(date.unixMilliseconds()), text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace platform
