/*
 * Checks how preference data is kept in one file per key below the data folder, with user defaults
 * as the other place it may lie. The fixture points XDG_DATA_HOME and the main bundle identifier
 * at a temporary folder, and the tests then call preferenceFileURL, writeFileData and readFileData
 * on it. A write that succeeds also drops the defaults value of the same key, while a failed one
 * leaves that value for the next read to find.
 */
#include "Corvane/Kit/Sources/Utilities/UserDefaults+CV.hpp"

#include "Platform/BundleInfo.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

/// A data folder of its own, a main bundle identifier and a suite of user defaults.
class PreferenceFileTest : public testing::Test {
protected:
    // The main bundle is state of the whole process, so TearDown empties it again and later tests
    // don't inherit the identifier.
    void SetUp() override { platform::BundleInfo::setMain({{"CFBundleIdentifier", "com.orvelle.lumora"}}); }
    void TearDown() override { platform::BundleInfo::setMain({}); }

    std::filesystem::path expectedFile(const std::string& key) const {
        return dir / "data" / "com.orvelle.lumora" / (key + ".data");
    }

    // The order of these members matters: the two below take their paths from the folder, so it
    // must be constructed first, and it is destroyed last.
    testsupport::TempDir dir;
    testsupport::ScopedEnvironment dataHome{"XDG_DATA_HOME", (dir / "data").c_str()};
    platform::UserDefaults defaults{"suite", dir / "config"};
};

} // namespace

TEST_F(PreferenceFileTest, FileIsNamedAfterTheKeyInTheBundlesDataFolder) {
    EXPECT_EQ(preferenceFileURL("LUKeywords"), expectedFile("LUKeywords"));
    // A key that is empty, holds a slash or begins with a dot gives no path, so no key can name a
    // file outside the bundle's folder.
    for (const auto* key : {"", "../escape", "a/b", ".hidden"})
        EXPECT_FALSE(preferenceFileURL(key)) << key;
}

TEST_F(PreferenceFileTest, WithoutABundleIdentifierNothingIsWritten) {
    // This replaces the identifier from SetUp. A bundle name alone does not stand in for it.
    platform::BundleInfo::setMain({{"CFBundleName", "Lumora"}});
    ASSERT_TRUE(defaults.setData("LUKeywords", "in defaults"));
    EXPECT_FALSE(preferenceFileURL("LUKeywords"));
    EXPECT_FALSE(writeFileData(defaults, std::string("new"), "LUKeywords"));
    EXPECT_EQ(defaults.dataForKey("LUKeywords"), "in defaults");
    EXPECT_EQ(readFileData(defaults, "LUKeywords"), "in defaults");
}

TEST_F(PreferenceFileTest, AWrittenFileReplacesTheDefaultsValue) {
    ASSERT_TRUE(defaults.setData("LUKeywords", "old copy"));
    // The length is given because the bytes hold a NUL, at which a plain literal would end: 18
    // bytes of JSON, the NUL, 4 letters and the literal's own terminator make 24.
    const std::string bytes("[{\"name\":\"caf\xc3\xa9\"}]\0tail", 24);
    ASSERT_TRUE(writeFileData(defaults, bytes, "LUKeywords"));
    EXPECT_EQ(testsupport::readFile(expectedFile("LUKeywords")), bytes);
    EXPECT_FALSE(defaults.objectForKey("LUKeywords"));
    EXPECT_EQ(readFileData(defaults, "LUKeywords"), bytes);
    struct stat info {};
    ASSERT_EQ(::stat(expectedFile("LUKeywords").c_str(), &info), 0);
    // Only the owner may read and write the file; the mask drops the file type bits from the mode.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    ASSERT_TRUE(writeFileData(defaults, std::string("second"), "LUKeywords"));
    EXPECT_EQ(readFileData(defaults, "LUKeywords"), "second");
}

TEST_F(PreferenceFileTest, WithoutDataTheFileAndTheDefaultsValueGo) {
    ASSERT_TRUE(writeFileData(defaults, std::string("kept"), "LUKeywords"));
    ASSERT_TRUE(defaults.setData("LUKeywords", "stray"));
    EXPECT_TRUE(writeFileData(defaults, std::nullopt, "LUKeywords"));
    EXPECT_FALSE(std::filesystem::exists(expectedFile("LUKeywords")));
    EXPECT_FALSE(defaults.objectForKey("LUKeywords"));
    EXPECT_FALSE(readFileData(defaults, "LUKeywords"));
    // Removing what is already gone counts as success.
    EXPECT_TRUE(writeFileData(defaults, std::nullopt, "LUKeywords"));
}

TEST_F(PreferenceFileTest, AFolderInTheWayFailsTheWriteAndKeepsTheDefaults) {
    ASSERT_TRUE(defaults.setData("LUKeywords", "in defaults"));
    // A folder in the way of the file: it cannot be replaced by a file.
    std::filesystem::create_directories(expectedFile("LUKeywords") / "inside");
    // The inner folder keeps the one in the way from being empty, unlike in the next test.
    EXPECT_FALSE(writeFileData(defaults, std::string("new"), "LUKeywords"));
    EXPECT_EQ(defaults.dataForKey("LUKeywords"), "in defaults");
    EXPECT_EQ(readFileData(defaults, "LUKeywords"), "in defaults");
}

TEST_F(PreferenceFileTest, AFailedWriteRemovesWhatIsInTheWay) {
    ASSERT_TRUE(defaults.setData("LUKeywords", "in defaults"));
    // An empty folder where the file goes: the atomic replace fails, and the folder is removed after it.
    std::filesystem::create_directories(expectedFile("LUKeywords"));
    EXPECT_FALSE(writeFileData(defaults, std::string("new"), "LUKeywords"));
    EXPECT_FALSE(std::filesystem::exists(expectedFile("LUKeywords")));
    EXPECT_EQ(defaults.dataForKey("LUKeywords"), "in defaults");
    EXPECT_EQ(readFileData(defaults, "LUKeywords"), "in defaults");
}

TEST_F(PreferenceFileTest, AnUnusableDataFolderFailsTheWrite) {
    ASSERT_TRUE(defaults.setData("LUKeywords", "in defaults"));
    std::filesystem::create_directories(dir / "data");
    testsupport::TempDir other;
    const auto blocker = other.write("file", "not a folder");
    // A regular file as data home means no folder can be created below it. This overrides the
    // fixture's value until the test ends.
    testsupport::ScopedEnvironment fileAsDataHome("XDG_DATA_HOME", blocker.c_str());
    EXPECT_FALSE(writeFileData(defaults, std::string("new"), "LUKeywords"));
    EXPECT_EQ(readFileData(defaults, "LUKeywords"), "in defaults");
}
