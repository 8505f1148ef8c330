/*
 * Keeps the launch record in four user-defaults entries: a count, two dates in seconds and a
 * version. `read` gathers them into one value; `updateAtLaunch` starts from that value and writes
 * the entries back one by one. A caller that wants the previous launch's date or version must call
 * `read` first, because the update replaces both.
 */
#include "Lumora/Kestrel/Core/LaunchStatistics.hpp"

#include "Lumora/Kestrel/Core/EvaluedUserDefaultsKey.hpp"
#include "Lumora/Kestrel/Core/UserDefaultsCoders.hpp"

#include <algorithm>

namespace {

// Dates are kept as seconds since the reference date.
const EvaluedUserDefaultsKey<IntUDC>& launchCountKey() {
    static const EvaluedUserDefaultsKey<IntUDC> key("LaunchStatisticsCount", 0);
    return key;
}

const EvaluedUserDefaultsKey<CGFloatUDC>& firstLaunchKey() {
    static const EvaluedUserDefaultsKey<CGFloatUDC> key("LaunchStatisticsFirstDate", 0);
    return key;
}

const EvaluedUserDefaultsKey<CGFloatUDC>& latestLaunchKey() {
    static const EvaluedUserDefaultsKey<CGFloatUDC> key("LaunchStatisticsLatestDate", 0);
    return key;
}

const EvaluedUserDefaultsKey<StringUDC>& latestVersionKey() {
    static const EvaluedUserDefaultsKey<StringUDC> key("LaunchStatisticsLatestVersion", "");
    return key;
}

std::optional<platform::Date> storedDate(const EvaluedUserDefaultsKey<CGFloatUDC>& key,
                                         const platform::UserDefaults& defaults) {
    // `decode` can answer none, which is passed on as no date rather than as the reference date.
    const auto seconds = key.decode(defaults);
    return seconds ? std::optional<platform::Date>(platform::Date(*seconds)) : std::nullopt;
}

} // namespace

LaunchStatistics LaunchStatistics::read(const platform::UserDefaults& defaults) {
    // A negative stored count is raised to 0, so -3 reads as 0 and the next update writes 1.
    return {std::max<std::int64_t>(launchCountKey().read(defaults), 0), storedDate(firstLaunchKey(), defaults),
            storedDate(latestLaunchKey(), defaults), latestVersionKey().decode(defaults)};
}

void LaunchStatistics::updateAtLaunch(platform::UserDefaults& defaults, const std::string& version,
                                      platform::Date now) {
    const auto before = read(defaults);
    launchCountKey().write(before.count + 1, defaults);
    // Tested on the state read before any write, so a later launch leaves the date found there
    // alone.
    if (!before.firstLaunch)
        firstLaunchKey().write(now.timeIntervalSinceReferenceDate, defaults);
    latestLaunchKey().write(now.timeIntervalSinceReferenceDate, defaults);
    latestVersionKey().write(version, defaults);
}
