/*
 * Checks how the user's language is stored and announced, how languages are named, and whether the
 * installed exiftool knows their codes. The storage tests share process-wide state, the defaults
 * held by KitSettings and the current language key, so their fixture sets up the defaults before
 * each test and resets both afterwards. The naming and tool tests need no stored setting.
 */
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/Tagwright/ETLanguage+CV.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// Gives the framework a fresh user-defaults suite for each test.
class ETLanguageUserTest : public testing::Test {
protected:
    void SetUp() override {
        defaults = std::make_shared<platform::UserDefaults>("group.test", dir.path());
        KitSettings::shared().setUserDefaults(defaults);
    }
    // Both settings outlive the test object. Without this reset, the test that switches to another
    // key would leave it in force for the tests after it.
    void TearDown() override {
        KitSettings::shared().setUserDefaults(nullptr);
        ETLanguageSetUserLanguageKey("LUKUserLanguage");
    }

    // Declared before the defaults, so that the directory is destroyed after the fixture has
    // released its hold on them.
    testsupport::TempDir dir;
    std::shared_ptr<platform::UserDefaults> defaults;
};

TEST_F(ETLanguageUserTest, ReadsLocalUntilALanguageIsStored) {
    EXPECT_EQ(ETLanguageUserLanguageKey(), "LUKUserLanguage");
    EXPECT_EQ(ETLanguageUserLanguage(), ETLanguage::local);

    ETLanguageSetUserLanguage(ETLanguage::german);
    EXPECT_EQ(defaults->stringForKey("LUKUserLanguage"), "German");
    EXPECT_EQ(ETLanguageUserLanguage(), ETLanguage::german);

    // The stored text must match a raw value exactly: case and blanks count, and anything else
    // reads as local instead of failing.
    for (const char* stored : {"german", "GERMAN", " German", ""}) {
        defaults->setString("LUKUserLanguage", stored);
        EXPECT_EQ(ETLanguageUserLanguage(), ETLanguage::local) << stored;
    }
    defaults->setInteger("LUKUserLanguage", 7);
    EXPECT_EQ(ETLanguageUserLanguage(), ETLanguage::local);
}

TEST_F(ETLanguageUserTest, AnotherKeyNoLongerReadsTheEarlierValue) {
    ETLanguageSetUserLanguage(ETLanguage::french);
    // Changing the key moves nothing: the French value stays under the old key and the new one
    // starts out empty.
    ETLanguageSetUserLanguageKey("OtherLanguageKey");
    EXPECT_EQ(ETLanguageUserLanguage(), ETLanguage::local);
    ETLanguageSetUserLanguage(ETLanguage::korean);
    EXPECT_EQ(defaults->stringForKey("OtherLanguageKey"), "Korean");
    EXPECT_EQ(defaults->stringForKey("LUKUserLanguage"), "French");
}

TEST_F(ETLanguageUserTest, SettingPostsWillChangeBeforeAndDidChangeAfterTheStore) {
    std::vector<std::pair<std::string, std::optional<std::string>>> seen;
    auto& center = platform::NotificationCenter::defaultCenter();
    const auto record = [&](const platform::Notification& notification) {
        // Reading the store inside the handler is what proves the order: the first notification
        // must still see the old value and the second the new one.
        seen.emplace_back(notification.name, defaults->stringForKey("LUKUserLanguage"));
    };
    auto will = center.subscribe("LUKUserLanguageWillChangeNotification", nullptr, record);
    auto did = center.subscribe("LUKUserLanguageDidChangeNotification", nullptr, record);

    ETLanguageSetUserLanguage(ETLanguage::spanish);
    // Setting the same language again is deliberate: both notifications are posted even when
    // nothing changes, so four are expected.
    ETLanguageSetUserLanguage(ETLanguage::spanish);
    const std::vector<std::pair<std::string, std::optional<std::string>>> expected{
        {"LUKUserLanguageWillChangeNotification", std::nullopt},
        {"LUKUserLanguageDidChangeNotification", "Spanish"},
        {"LUKUserLanguageWillChangeNotification", "Spanish"},
        {"LUKUserLanguageDidChangeNotification", "Spanish"},
    };
    EXPECT_EQ(seen, expected);
}

TEST(ETLanguageNames, TitlesJoinTheLocalizedAndTheNativeName) {
    EXPECT_EQ(title(ETLanguage::german), "German (Deutsch)");
    EXPECT_EQ(title(ETLanguage::chineseTW), "Chinese (Traditional) (\u7E41\u9AD4\u4E2D\u6587)");
    EXPECT_EQ(localizedName(ETLanguage::local), "Local");
    // The English table resolves "local" to English.
    EXPECT_EQ(equivalentLanguage(ETLanguage::local), ETLanguage::english);
    EXPECT_EQ(name(ETLanguage::local), "English");
    EXPECT_EQ(equivalentLanguage(ETLanguage::turkish), ETLanguage::turkish);
    // A language added to the list needs both a localized and a native name, or it fails here.
    for (ETLanguage language : ETLanguageAllCases()) {
        SCOPED_TRACE(rawValue(language));
        EXPECT_NE(localizedName(language), "Language" + rawValue(language));
        EXPECT_NE(name(language), "Untitled");
    }
}

TEST(ETLanguageNames, TheToolAcceptsAndUsesEveryLanguageCode) {
    testsupport::TempDir dir;
    const auto file = dir.write("tiny.jpg", testsupport::tinyJpeg());
    // The English output is the baseline for the loop, so a failure here ends the test before any
    // comparison.
    const auto english = testsupport::runCommand({"exiftool", "-lang", "en", "-FileType", file.string()});
    ASSERT_EQ(english.status, 0);
    for (const auto& [language, entry] : ETLanguageEquivalenceTable()) {
        SCOPED_TRACE(entry.etName);
        const auto result = testsupport::runCommand({"exiftool", "-lang", entry.etName, "-FileType", file.string()});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out.find("Invalid or unsupported language"), std::string::npos);
        // The file type is the same in each run, so only a translated label can make the output
        // differ. Equal output means the tool fell back to English without an error.
        if (language != ETLanguage::english) {
            EXPECT_NE(result.out, english.out) << "printed in English";
        }
    }
}

} // namespace
