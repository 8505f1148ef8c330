/*
 * Checks how the base folders are found from the environment, with the home folder and then the
 * password database as fallbacks. Every test changes variables through a
 * ScopedEnvironmentVariables, whose destructor restores them. The folders are asked for again
 * after each change, so the functions must read the environment anew on every call.
 */
#include "Platform/XdgPaths.hpp"

#include "ScopedEnvironmentVariables.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace platform {

TEST(XdgPaths, VariablesHoldingAbsolutePathsWinElseTheHomeFolder) {
    ScopedEnvironmentVariables environment;
    environment.set("HOME", "/home/someone");
    struct Case {
        const char* variable;
        // A pointer to the function under test, so that each row pairs a variable with the
        // function that reads it.
        std::filesystem::path (*folder)();
        const char* fallback;
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME", xdgConfigHome, "/home/someone/.config"},
        {"XDG_DATA_HOME", xdgDataHome, "/home/someone/.local/share"},
        {"XDG_CACHE_HOME", xdgCacheHome, "/home/someone/.cache"},
    };
    for (const auto& c : cases) {
        environment.set(c.variable, "/elsewhere/here");
        EXPECT_EQ(c.folder(), "/elsewhere/here");
        // A relative, an empty and a missing value are treated alike: the folder below HOME is
        // used.
        environment.set(c.variable, "relative/not/allowed");
        EXPECT_EQ(c.folder(), c.fallback);
        environment.set(c.variable, "");
        EXPECT_EQ(c.folder(), c.fallback);
        environment.unset(c.variable);
        EXPECT_EQ(c.folder(), c.fallback);
    }
}

TEST(XdgPaths, WithoutHomeThePasswordDatabaseAnswers) {
    ScopedEnvironmentVariables environment;
    environment.unset("HOME");
    environment.unset("XDG_CONFIG_HOME");
    // Taking the expected home from the current user's own entry lets the test hold for whichever
    // account runs it.
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(homeFolder(), entry->pw_dir);
    EXPECT_EQ(xdgConfigHome(), std::filesystem::path(entry->pw_dir) / ".config");
}

TEST(XdgPaths, ApplicationSupportIsTheBundlesDataFolder) {
    ScopedEnvironmentVariables environment;
    environment.set("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(applicationSupportFolder("com.orvelle.lumora"), "/data/home/com.orvelle.lumora");
    // "" and "." would name the data folder itself, and the others would lead out of it or below a
    // subfolder.
    for (const char* bad : {"", ".", "..", "../escape", "a/b"})
        EXPECT_THROW(applicationSupportFolder(bad), std::invalid_argument) << bad;
}

TEST(XdgPaths, TheHomeFolderAtThePathsStartIsWrittenTilde) {
    ScopedEnvironmentVariables environment;
    // The slash at the end must not keep "/home/ann" itself from matching.
    environment.set("HOME", "/home/ann/");
    // The home has to match whole path components at the start: "/home/anna" shares its letters
    // but stays as it is, and so does a path with the home further in.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ann", "~"},
        {"/home/ann/Trip/a.jpg", "~/Trip/a.jpg"},
        {"/home/anna/Trip", "/home/anna/Trip"},
        {"/home", "/home"},
        {"/srv/home/ann", "/srv/home/ann"},
        {"", ""},
    };
    for (const auto& [path, written] : cases)
        EXPECT_EQ(abreviateTildeInPath(path), written) << path;
    // Every absolute path begins with "/", so without this exception each one would be written
    // with a tilde.
    environment.set("HOME", "/");
    EXPECT_EQ(abreviateTildeInPath("/Trip"), "/Trip") << "a root home abbreviates nothing";
}

} // namespace platform
