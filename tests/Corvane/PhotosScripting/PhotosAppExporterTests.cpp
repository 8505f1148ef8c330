/*
 * Pins the exact AppleScript that PhotosAppExporter generates from a delay and a list of paths,
 * and checks that perform() hands that same text to the shared script runner. Awkward paths are
 * checked by splitting the script back into string literals, and running is checked with a
 * recording fake installed for one scope.
 */
#include "Corvane/Kit/Sources/PhotosScripting/PhotosAppExporter.hpp"

#include "AppleScriptTokens.hpp"
#include "FakeAppleScriptRunner.hpp"
#include "Platform/UnavailableAppleScriptRunner.hpp"

#include <gtest/gtest.h>

namespace {

// Trailing blanks count in the comparison, and the delay is fixed at 3, so exporters compared with
// this text need 3 too.
std::string script(const std::string& fileList) {
    const std::string blanks40(40, ' ');
    return "tell application \"Photos\"" + std::string(13, ' ') + "\n" + "  activate" + std::string(30, ' ') + "\n" +
           "end tell" + std::string(32, ' ') + "\n" + blanks40 + "\n" + "delay 3" + std::string(21, ' ') + "\n" +
           blanks40 + "\n" + "tell application \"Photos\"" + std::string(13, ' ') + "\n" + "  set filenames to { " +
           fileList + " }   \n" + "  import filenames" + std::string(22, ' ') + "\n" + "end tell" +
           std::string(32, ' ') + "\n";
}

} // namespace

TEST(PhotosAppExporter, ScriptTexts) {
    EXPECT_EQ((PhotosAppExporter{3, {}}.generateScript()), script(""));
    EXPECT_EQ((PhotosAppExporter{3, {"/a/b.jpg", "/c d/e.heic"}}.generateScript()),
              script("POSIX file \"/a/b.jpg\", POSIX file \"/c d/e.heic\""));
    EXPECT_EQ((PhotosAppExporter{3, {"/x\"y\\z.png"}}.generateScript()), script("POSIX file \"/x\\\"y\\\\z.png\""));
}

TEST(PhotosAppExporter, EveryPathIsExactlyOneStringLiteral) {
    const std::vector<std::filesystem::path> urls{"/tmp/\" }, import \"x", "/tmp/back\\slash\\", "/tmp/line\nbreak"};
    const auto literals = photostest::stringLiterals(PhotosAppExporter{1, urls}.generateScript());
    ASSERT_TRUE(literals);
    // Each tell block contributes one "Photos"; the first path would end the list early if its
    // quotes stood bare.
    const std::vector<std::string> expected{"Photos", "Photos", urls[0], urls[1], urls[2]};
    EXPECT_EQ(*literals, expected);
}

TEST(PhotosAppExporter, RunsThroughTheScriptRunner) {
    EXPECT_EQ((PhotosAppExporter{1, {"/a.jpg"}}.perform()),
              platform::AppleScriptResult::notRun(platform::UnavailableAppleScriptRunner::reason()));
    // The expectation above needs the default runner, so the fake comes after it.
    photostest::ScopedFakeRunner fake;
    const PhotosAppExporter exporter{1, {"/a.jpg"}};
    EXPECT_TRUE(exporter.perform().isSuccess());
    EXPECT_EQ(fake.runner->sources, std::vector<std::string>{exporter.generateScript()});
}
