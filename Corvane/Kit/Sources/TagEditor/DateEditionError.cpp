/*
 * Builds the localized texts for dates that could not be written and bundles them into one
 * exception per file. The static functions each produce a reason, and the constructor removes
 * repeats before joining them into the message.
 */
#include "Corvane/Kit/Sources/TagEditor/DateEditionError.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Platform/TimeZone.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// The separator is left out while the result is still empty: "a" and "b" with "; " give "a; b",
// but an empty first part adds no separator.
std::string joined(const std::vector<std::string>& texts, const std::string& separator) {
    std::string text;
    for (const auto& part : texts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

// Keeps first occurrences in order, so "a", "b", "a" becomes "a", "b". The linear search suits
// short lists.
std::vector<std::string> once(std::vector<std::string> texts) {
    std::vector<std::string> kept;
    for (auto& text : texts)
        if (std::find(kept.begin(), kept.end(), text) == kept.end())
            kept.push_back(std::move(text));
    return kept;
}

} // namespace

// The base class is initialized first, so it works on a copy of `reasons`; only the member
// initializer after it may move them.
DateEditionError::DateEditionError(const std::string& path, std::vector<std::string> reasons)
    : std::runtime_error(TL("DateEditionNotWritten", path, joined(once(reasons), "; ")))
    , reasons_(once(std::move(reasons))) {}

std::string DateEditionError::outOfRange(const TagItem& item) {
    return TL("DateEditionOutOfRange", item.displayName());
}

std::string DateEditionError::noSuchDate(const TagItem& item) {
    return TL("DateEditionNoSuchDate", item.displayName());
}

std::string DateEditionError::timeBesideDay(const TagItem& item) {
    return TL("DateEditionTimeBesideDay", item.displayName());
}

std::string DateEditionError::heldXMPCopies(const std::vector<const TagItem*>& dates,
                                            const std::vector<std::string>& tags) {
    std::vector<std::string> names;
    for (const auto* date : dates)
        names.push_back(date->displayName());
    return TL("DateEditionHeldXMPCopies", joined(names, ", "), joined(tags, ", "));
}

std::string DateEditionError::skippedTime(const DateValues& values) {
    char moment[64];
    // Missing fields fall back to the start of their range: 31 March 2024 with hour 2 and minute
    // 30 but no second reads "2024-03-31 02:30:00".
    std::snprintf(moment, sizeof moment, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld",
                  static_cast<long long>(values.year.value_or(1)), static_cast<long long>(values.month.value_or(1)),
                  static_cast<long long>(values.day.value_or(1)), static_cast<long long>(values.hour.value_or(0)),
                  static_cast<long long>(values.minute.value_or(0)), static_cast<long long>(values.second.value_or(0)));
    return TL("DateEditionSkippedTime", std::string(moment), platform::TimeZone::currentName());
}
