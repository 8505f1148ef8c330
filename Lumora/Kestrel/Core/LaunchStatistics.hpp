#pragma once

#include "Platform/Date.hpp"
#include "Platform/UserDefaults.hpp"

#include <cstdint>
#include <optional>
#include <string>

/// What the application keeps in its user defaults about its launches: how many there were, when the first and the
/// latest happened and which version the latest ran. Updated once at launch, before anything else.
struct LaunchStatistics {
    std::int64_t count = 0;
    std::optional<platform::Date> firstLaunch;
    std::optional<platform::Date> latestLaunch;
    std::optional<std::string> latestVersion;

    /// The statistics stored in `defaults`; none of a launch when nothing was stored.
    static LaunchStatistics read(const platform::UserDefaults& defaults);
    /// Counts one more launch, at `now`, of `version`; the first launch's date is kept once stored.
    static void updateAtLaunch(platform::UserDefaults& defaults, const std::string& version, platform::Date now);
};
