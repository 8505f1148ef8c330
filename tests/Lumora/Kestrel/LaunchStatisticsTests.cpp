/*
 * Records launches in a defaults store inside a temporary folder and reads the statistics back,
 * starting from an empty store. Dates and versions are passed in, so the results do not depend on
 * the clock.
 */
#include "Lumora/Kestrel/Core/LaunchStatistics.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

TEST(LaunchStatistics, EachLaunchIsCountedAndTheFirstDateKept) {
    testsupport::TempDir dir;
    platform::UserDefaults defaults("com.example.launches", dir.path());
    const auto none = LaunchStatistics::read(defaults);
    EXPECT_EQ(none.count, 0);
    EXPECT_FALSE(none.firstLaunch);
    EXPECT_FALSE(none.latestVersion);

    LaunchStatistics::updateAtLaunch(defaults, "1.0", platform::Date(1000));
    // The second launch raises the count and replaces the latest date and version, while the first
    // date stays at 1000.
    LaunchStatistics::updateAtLaunch(defaults, "1.1", platform::Date(5000));
    const auto two = LaunchStatistics::read(defaults);
    EXPECT_EQ(two.count, 2);
    EXPECT_EQ(two.firstLaunch, platform::Date(1000));
    EXPECT_EQ(two.latestLaunch, platform::Date(5000));
    EXPECT_EQ(two.latestVersion, "1.1");

    // A damaged count starts again from nothing; the other values stay.
    defaults.setString("LaunchStatisticsCount", "many");
    LaunchStatistics::updateAtLaunch(defaults, "1.1", platform::Date(9000));
    // "many" is no number and counts as 0, so this launch makes it 1, not 3.
    EXPECT_EQ(LaunchStatistics::read(defaults).count, 1);
    EXPECT_EQ(LaunchStatistics::read(defaults).firstLaunch, platform::Date(1000));
}
