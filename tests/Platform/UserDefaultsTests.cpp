/*
 * Checks how settings are stored as one JSON file per suite: typed values, file modes, change
 * notifications, refused writes and damaged files. Most tests write through a UserDefaults on a
 * temporary folder, then read back through an object or parse the file itself. The last test uses
 * the process-wide default folder and shared suites, and so has to reset the folder at its end.
 */
#include "Platform/NotificationCenter.hpp"
#include "Platform/UserDefaults.hpp"

#include "ScopedEnvironmentVariables.hpp"

#include "GroupSuite.hpp"
#include "Support/TempDir.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>

using nlohmann::json;
using platform::Notification;
using platform::NotificationCenter;
using platform::UserDefaults;
using testsupport::TempDir;

namespace {


// Gives the bytes 0 to 255 in order. They include NUL and sequences that are not valid UTF-8, so
// setData cannot simply keep them as a plain JSON string.
std::string everyByte() {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

} // namespace

TEST(UserDefaults, TypedValuesSurviveAnotherInstance) {
    TempDir dir;
    {
        // This object is gone before the second one is made, so what is read below has been
        // through the file.
        UserDefaults defaults(groupSuite, dir.path());
        EXPECT_TRUE(defaults.setBool("Flag", true));
        EXPECT_TRUE(defaults.setInteger("Small", std::numeric_limits<std::int64_t>::min()));
        // 2^63 - 1 has no exact double, so a value stored by way of floating point would come back
        // changed.
        EXPECT_TRUE(defaults.setInteger("Big", std::numeric_limits<std::int64_t>::max()));
        EXPECT_TRUE(defaults.setDouble("Ratio", 0.1));
        EXPECT_TRUE(defaults.setString("Name", "Grüße \"quoted\" \\ /"));
        EXPECT_TRUE(defaults.setStringArray("Streams", {"EXIF", "", "XMP-dc"}));
        EXPECT_TRUE(defaults.setData("Bytes", everyByte()));
        EXPECT_TRUE(defaults.setObject("Record", json{{"name", "Preset"}, {"items", {1, 2, 3}}}));
    }
    const UserDefaults defaults(groupSuite, dir.path());
    EXPECT_EQ(defaults.boolForKey("Flag"), true);
    EXPECT_EQ(defaults.integerForKey("Small"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(defaults.integerForKey("Big"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(defaults.doubleForKey("Ratio"), 0.1);
    // An integer may be read as a double, rounded to the nearest one: here 9223372036854775808.
    EXPECT_EQ(defaults.doubleForKey("Big"), static_cast<double>(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(defaults.stringForKey("Name"), "Grüße \"quoted\" \\ /");
    EXPECT_EQ(defaults.stringArrayForKey("Streams"), (std::vector<std::string>{"EXIF", "", "XMP-dc"}));
    EXPECT_EQ(defaults.dataForKey("Bytes"), everyByte());
    EXPECT_EQ(defaults.objectForKey("Record"), (json{{"name", "Preset"}, {"items", {1, 2, 3}}}));
    EXPECT_EQ(defaults.dictionaryRepresentation().size(), 8u);
}

TEST(UserDefaults, ReadersGiveNothingForAbsentKeysAndOtherTypes) {
    TempDir dir;
    UserDefaults defaults("com.orvelle.lumora", dir.path());
    defaults.setString("Text", "true");
    defaults.setDouble("Fraction", 1.5);
    // One element that is not a string makes the whole array unreadable as a string array; "a" is
    // not given alone.
    defaults.setObject("Mixed", json::array({"a", 1}));
    // This does not fit a signed 64-bit integer, and the reader must give nothing where a plain
    // cast would give -1.
    defaults.setObject("Huge", json(std::numeric_limits<std::uint64_t>::max()));
    EXPECT_FALSE(defaults.objectForKey("Missing"));
    // Nothing is converted on reading: the text "true" is no bool, and 1.5 is not cut to 1.
    EXPECT_FALSE(defaults.boolForKey("Text"));
    EXPECT_FALSE(defaults.integerForKey("Text"));
    EXPECT_FALSE(defaults.integerForKey("Fraction"));
    EXPECT_FALSE(defaults.integerForKey("Huge"));
    EXPECT_FALSE(defaults.doubleForKey("Text"));
    EXPECT_FALSE(defaults.stringForKey("Fraction"));
    EXPECT_FALSE(defaults.stringArrayForKey("Mixed"));
    EXPECT_FALSE(defaults.stringArrayForKey("Text"));
    EXPECT_FALSE(defaults.dataForKey("Text"));
    EXPECT_FALSE(defaults.dataForKey("Mixed"));
}

TEST(UserDefaults, OneJsonFilePerSuiteReadableOnlyByItsOwner) {
    TempDir dir;
    // The folder does not exist yet, so its mode, checked below, is the one given when the store
    // creates it.
    UserDefaults defaults(groupSuite, dir / "lumora");
    EXPECT_EQ(defaults.filePath(), dir / "lumora" / (std::string(groupSuite) + ".json"));
    ASSERT_TRUE(defaults.setString("Key", "value"));
    struct stat info {};
    ASSERT_EQ(stat(defaults.filePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat((dir / "lumora").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(json::parse(testsupport::readFile(defaults.filePath())), (json{{"Key", "value"}}));

    // A suite name becomes a file name, so an empty name, a leading dot or a slash is refused, by
    // the check and by the constructor alike.
    for (const char* bad : {"", ".hidden", "a/b", "..", "../up"}) {
        EXPECT_FALSE(UserDefaults::isValidSuiteName(bad)) << bad;
        EXPECT_THROW(UserDefaults(bad, dir.path()), std::invalid_argument) << bad;
    }
}

TEST(UserDefaults, RemovingAKeyTakesItOutOfTheFile) {
    TempDir dir;
    UserDefaults defaults("suite", dir.path());
    defaults.setInteger("Keep", 1);
    defaults.setInteger("Drop", 2);
    EXPECT_TRUE(defaults.removeObject("Drop"));
    EXPECT_FALSE(defaults.integerForKey("Drop"));
    // The whole file is compared, so the key must be gone and not just set to null.
    EXPECT_EQ(json::parse(testsupport::readFile(defaults.filePath())), (json{{"Keep", 1}}));
}

TEST(UserDefaults, EveryStoredChangeIsAnnouncedWithItsKey) {
    TempDir dir;
    UserDefaults defaults("suite", dir.path());
    UserDefaults other("other", dir.path());
    std::vector<std::string> keys;
    std::vector<std::optional<std::string>> seenInHandler;
    // The sender is part of the subscription, so the write to the other suite below adds nothing.
    // The handler refers to both vectors, which are declared earlier and therefore outlive the
    // subscription.
    auto subscription = NotificationCenter::defaultCenter().subscribe(
        UserDefaults::didSetKeyNotification(), &defaults, [&](const Notification& note) {
            keys.push_back(UserDefaults::editedKeyName(note).value_or("(none)"));
            seenInHandler.push_back(defaults.stringForKey("Name")); // reading from the handler does not block
        });
    defaults.setString("Name", "new");
    other.setString("Name", "elsewhere"); // another sender
    defaults.removeObject("Name");
    EXPECT_FALSE(defaults.setDouble("Bad", std::nan(""))); // refused: not announced
    // There is no wait before this check, so the handler must have run by the time each call
    // returned.
    EXPECT_EQ(keys, (std::vector<std::string>{"Name", "Name"}));
    // The handler sees the state after the change: "new" for the write, nothing for the removal.
    EXPECT_EQ(seenInHandler, (std::vector<std::optional<std::string>>{"new", std::nullopt}));
    EXPECT_FALSE(UserDefaults::editedKeyName(Notification{"Other", nullptr, {}}));
}

TEST(UserDefaults, RefusedWritesChangeNothing) {
    TempDir dir;
    UserDefaults defaults("suite", dir.path());
    defaults.setString("Kept", "yes");
    const auto before = testsupport::readFile(defaults.filePath());
    testing::internal::CaptureStderr();
    // JSON has no form for infinity or NaN, so such a number is refused before anything is stored.
    EXPECT_FALSE(defaults.setDouble("Bad", std::numeric_limits<double>::infinity()));
    // The byte 0xff never occurs in UTF-8, and JSON text has to be valid UTF-8.
    EXPECT_FALSE(defaults.setString("Bad", "\xff\xfe not UTF-8"));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(defaults.objectForKey("Bad"));
    EXPECT_EQ(testsupport::readFile(defaults.filePath()), before);

    // A plain file stands where the folder should be, so the suite can neither be created nor
    // saved. The message has to name the key that was lost.
    dir.write("file-not-folder", "");
    UserDefaults nowhere("suite", dir / "file-not-folder");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(nowhere.setBool("Flag", true));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Flag"), std::string::npos);
}

TEST(UserDefaults, AFileThatCannotBeReadIsNeverReplaced) {
    TempDir dir;
    std::filesystem::create_directories(dir / "suite.json" / "inside"); // opens, but read() fails
    UserDefaults defaults("suite", dir.path());
    EXPECT_FALSE(defaults.objectForKey("Key"));
    testing::internal::CaptureStderr();
    // Being unable to read is not the same as having no file: a write now would replace settings
    // that nobody has seen, so it must fail.
    EXPECT_FALSE(defaults.setBool("Key", true));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::filesystem::is_directory(dir / "suite.json" / "inside"));
}

TEST(UserDefaults, ADamagedFileIsSetAsideAndTheSuiteStartsAgain) {
    TempDir dir;
    // The cases are JSON that is cut off, valid JSON that is not an object, and an empty file; all
    // count as damaged.
    for (const char* damaged : {"{\"Key\": tru", "[1, 2]", "\"text\"", ""}) {
        SCOPED_TRACE(damaged);
        dir.write("suite.json", damaged);
        UserDefaults defaults("suite", dir.path());
        EXPECT_FALSE(defaults.objectForKey("Key"));
        testing::internal::CaptureStderr();
        EXPECT_TRUE(defaults.setBool("Key", true));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(defaults.boolForKey("Key"), true);
        // The damaged text is kept byte for byte beside the new file. Each round overwrites the
        // copy of the round before, as the name stays the same.
        EXPECT_EQ(testsupport::readFile(dir / "suite.json.damaged"), damaged);
    }
}

TEST(UserDefaults, SharedSuitesLiveInTheDefaultFolder) {
    TempDir dir;
    ScopedEnvironmentVariables environment;
    environment.set("XDG_CONFIG_HOME", dir.path());
    EXPECT_EQ(UserDefaults::defaultFolder(), dir / "lumora");

    TempDir injected;
    // A folder set here takes precedence over XDG_CONFIG_HOME, as the path of the standard suite
    // shows.
    UserDefaults::setDefaultFolder(injected.path());
    UserDefaults::setStandardSuiteName("com.orvelle.lumora");
    const auto standard = UserDefaults::standard();
    // Equal pointers: repeated calls share one object, as they do for a named suite below.
    EXPECT_EQ(standard, UserDefaults::standard());
    EXPECT_EQ(standard->filePath(), injected / "com.orvelle.lumora.json");
    const auto group = UserDefaults::suiteNamed(groupSuite);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group, UserDefaults::suiteNamed(groupSuite));
    EXPECT_NE(group, standard);
    // A bad name gives null here, whereas the constructor and setStandardSuiteName throw.
    EXPECT_EQ(UserDefaults::suiteNamed("../escape"), nullptr);
    EXPECT_THROW(UserDefaults::setStandardSuiteName("a/b"), std::invalid_argument);
    // An empty path withdraws the folder, so the environment decides again. The setting is
    // process-wide and would otherwise point later tests to a folder of this one.
    UserDefaults::setDefaultFolder({});
    EXPECT_EQ(UserDefaults::defaultFolder(), dir / "lumora");
}
