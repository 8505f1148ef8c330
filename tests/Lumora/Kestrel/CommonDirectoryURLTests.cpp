/*
 * Checks the search for the deepest folder that holds all the given ones, where a folder counts as
 * holding itself. Paths are compared step by step and not by letters, so trip and trips share only
 * their parent.
 */
#include "Lumora/Kestrel/Core/CommonDirectoryURL.hpp"

#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::filesystem::path>;

TEST(CommonDirectoryURL, IsTheDeepestFolderHoldingThemAll) {
    const struct {
        const char* name;
        Paths folders;
        std::optional<std::filesystem::path> common;
    } cases[] = {
        {"siblings", {"/photos/2023/trip", "/photos/2023/home"}, "/photos/2023"},
        {"nested", {"/photos/2023/trip/day1", "/photos/2023", "/photos/2023/trip"}, "/photos/2023"},
        {"one folder", {"/photos/2023/trip"}, "/photos/2023/trip"},
        {"the same twice, one with a trailing separator", {"/photos/trip/", "/photos/trip"}, "/photos/trip"},
        {"a prefix of a name is no folder", {"/photos/trip", "/photos/trips"}, "/photos"},
        {"steps are resolved", {"/photos/a/../trip", "/photos/./trip/day1"}, "/photos/trip"},
        {"only the root in common", {"/home/a", "/srv/b"}, "/"},
        {"none", {}, std::nullopt},
        {"nothing in common", {"/photos/trip", "photos/trip"}, std::nullopt},
    };
    // An empty result differs from the root: /home/a and /srv/b still meet in /, while an absolute
    // and a relative path have no beginning in common.
    for (const auto& each : cases)
        EXPECT_EQ(commonDirectoryURL(each.folders), each.common) << each.name;
}

} // namespace
