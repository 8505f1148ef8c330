/*
 * Checks which home folder is reported in and out of the sandbox, how the access status follows a
 * probe file under HOME, and the text given in place of a settings panel. Each test that depends
 * on the environment points HOME at a temporary folder, so the user's own files play no part.
 */
#include "Corvane/Kit/Sources/Kit/AccessAutorizer.hpp"

#include "Platform/XdgPaths.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

using AuthorizationStatus = AccessAutorizer::AuthorizationStatus;

TEST(AccessAutorizer, HomeFolderInAndOutOfTheSandbox) {
    testsupport::TempDir container;
    testsupport::ScopedEnvironment home("HOME", container.path().c_str());
    {
        testsupport::ScopedEnvironment outside("APP_SANDBOX_CONTAINER_ID", nullptr);
        EXPECT_EQ(AccessAutorizer().userHomeFolderURL(), container.path());
    }
    // HOME still names the temporary folder here, so the last check passes only if the sandboxed
    // case takes the real home instead.
    const auto real = platform::realUserHomeFolder();
    ASSERT_TRUE(real);
    testsupport::ScopedEnvironment inside("APP_SANDBOX_CONTAINER_ID", "");
    EXPECT_EQ(AccessAutorizer().userHomeFolderURL(), *real);
}

// One object is asked three times while the disk changes, so a status remembered from the first
// call would fail the later checks.
TEST(AccessAutorizer, StatusFollowsTheProbeFile) {
    testsupport::TempDir home;
    testsupport::ScopedEnvironment homeVariable("HOME", home.path().c_str());
    testsupport::ScopedEnvironment outside("APP_SANDBOX_CONTAINER_ID", nullptr);
    const AccessAutorizer autorizer;
    EXPECT_EQ(autorizer.fullDiskAccessAuthorizationStatus(), AuthorizationStatus::notDetermined);
    // A probe that exists but cannot be read (a folder here, since the tests may run as root).
    std::filesystem::create_directories(home / "Library/Safari/CloudTabs.db");
    EXPECT_EQ(autorizer.fullDiskAccessAuthorizationStatus(), AuthorizationStatus::denied);
    // The folder has to go first, as the file takes the same path.
    std::filesystem::remove(home / "Library/Safari/CloudTabs.db");
    home.write("Library/Safari/CloudTabs.db", "SQLite format 3");
    EXPECT_EQ(autorizer.fullDiskAccessAuthorizationStatus(), AuthorizationStatus::authorized);
}

// The answer must be readable words, not the bare message key.
TEST(AccessAutorizer, OpeningTheSettingsSaysThereAreNone) {
    const std::string text = AccessAutorizer().openFullDiskAccessPreferencePanel();
    EXPECT_NE(text, "AccessAutorizerNoFullDiskAccessSettings");
    EXPECT_NE(text.find("full disk access"), std::string::npos);
}
