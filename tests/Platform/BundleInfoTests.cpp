/*
 * Reads Info.json from a bundle folder into a text dictionary and looks up the identifier of the
 * main bundle. The main dictionary is shared state, replaced as a whole by each setMain.
 */
#include "Platform/BundleInfo.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

TEST(BundleInfo, ReadKeepsTextMembersOnly) {
    testsupport::TempDir dir;
    dir.write("Info.json", R"({"CFBundleName": "Kit", "CFBundleVersion": 3, "List": ["a"], "CFBundleIdentifier": ""})");
    // The number and the list are dropped, while the empty string stays because it is text.
    const platform::BundleInfo::Dictionary expected{{"CFBundleName", "Kit"}, {"CFBundleIdentifier", ""}};
    EXPECT_EQ(platform::BundleInfo::read(dir.path()), expected);
    EXPECT_TRUE(platform::BundleInfo::read(dir / "missing").empty());
    dir.write("broken/Info.json", "{not json");
    EXPECT_TRUE(platform::BundleInfo::read(dir / "broken").empty());
}

TEST(BundleInfo, MainBundleIdentifier) {
    platform::BundleInfo::setMain({});
    EXPECT_FALSE(platform::BundleInfo::mainBundleIdentifier());
    platform::BundleInfo::setMain({{"CFBundleIdentifier", ""}});
    // An empty identifier counts as none, although read() keeps such a member.
    EXPECT_FALSE(platform::BundleInfo::mainBundleIdentifier());
    platform::BundleInfo::setMain({{"CFBundleIdentifier", "com.example.app"}});
    EXPECT_EQ(platform::BundleInfo::mainBundleIdentifier(), "com.example.app");
    EXPECT_EQ(platform::BundleInfo::main().size(), 1u);
}
