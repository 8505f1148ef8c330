/*
 * Checks the settings object shared by the whole process: its defaults, reading back what was set,
 * and access from two threads. Because the object outlives each test, every change has to be
 * undone; the fixture does this in TearDown, and the threaded test, which has no fixture, does it
 * in its last lines. The standard user defaults are looked up through a folder that each fixture
 * test points at its own temporary one.
 */
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

/// Points the standard user defaults at a fresh folder and puts the shared settings back to their defaults.
class KitSettingsTest : public testing::Test {
protected:
    void SetUp() override { platform::UserDefaults::setDefaultFolder(dir.path()); }
    // The defaults test passes in any order only while this restores each setting that a test
    // changes, so a new setting needs a line here.
    void TearDown() override {
        auto& settings = KitSettings::shared();
        settings.setSupportedFileTypes(MediaType::types(
            {MediaKind::audio, MediaKind::image, MediaKind::movie, MediaKind::sidecar, MediaKind::other}));
        // Null selects the standard user defaults again.
        settings.setUserDefaults(nullptr);
        settings.setEngineOption(EngineOption::all());
        settings.setExtraArguments({});
        settings.setXmpToolkit({});
        settings.setUndoManager(std::make_shared<platform::UndoManager>());
        // The temporary folder is a member and is deleted after TearDown, so the global path must
        // stop naming it first.
        platform::UserDefaults::setDefaultFolder({});
    }

    testsupport::TempDir dir;
};

} // namespace

TEST_F(KitSettingsTest, DefaultsBeforeTheApplicationSetsAnything) {
    const auto& settings = KitSettings::shared();
    EXPECT_EQ(settings.engineOption(), EngineOption::all());
    EXPECT_EQ(settings.engineOption().rawValue, 7);
    EXPECT_EQ(settings.userDefaults(), platform::UserDefaults::standard());
    EXPECT_TRUE(settings.extraArguments().empty());
    EXPECT_EQ(settings.xmpToolkit(), "");
    ASSERT_TRUE(settings.undoManager());
    // A fresh manager has nothing to undo; one left over from another test might.
    EXPECT_FALSE(settings.undoManager()->canUndo());
    const auto types = settings.supportedFileTypes();
    EXPECT_EQ(types.size(), 291u);
    EXPECT_TRUE(types.count(MediaType::typeFolder()));
    EXPECT_TRUE(types.count(*MediaType::type("XMP")));
}

// The shared settings are made once, by whichever code reads them first; the standard suite they give is the one
// of the folder set now.
TEST_F(KitSettingsTest, TheStandardUserDefaultsFollowTheirFolder) {
    const auto& settings = KitSettings::shared();
    // Holding this pointer keeps the old object alive, so a new one cannot reuse its address and
    // make the comparison below misleading.
    const auto before = settings.userDefaults();
    ASSERT_EQ(before, platform::UserDefaults::standard());
    testsupport::TempDir other;
    platform::UserDefaults::setDefaultFolder(other.path());
    EXPECT_NE(settings.userDefaults(), before);
    EXPECT_EQ(settings.userDefaults(), platform::UserDefaults::standard());
    // The path shows that the settings follow the new folder, and do not just return some other
    // object.
    EXPECT_EQ(settings.userDefaults()->filePath().parent_path(), other.path());
}

TEST_F(KitSettingsTest, WhatTheApplicationSetsIsReadBack) {
    auto& settings = KitSettings::shared();
    auto group = platform::UserDefaults::suiteNamed("QH7W2RX9LN.group.com.orvelle.lumora");
    // A null group would make setUserDefaults fall back to the standard defaults, so the test
    // stops here if the suite cannot be opened.
    ASSERT_TRUE(group);
    settings.setUserDefaults(group);
    settings.setEngineOption(EngineOption::exifTool());
    settings.setSupportedFileTypes(MediaType::types({MediaKind::image}));
    settings.setXmpToolkit("Lumora 1.0");
    settings.setExtraArguments({"-api", "largefilesupport=1"});
    const auto undo = std::make_shared<platform::UndoManager>();
    settings.setUndoManager(undo);

    // Pointers are compared: the very same manager comes back, not a copy.
    EXPECT_EQ(settings.undoManager(), undo);
    EXPECT_EQ(settings.userDefaults(), group);
    EXPECT_EQ(settings.engineOption().rawValue, 1);
    EXPECT_EQ(settings.supportedFileTypes().size(), 130u);
    EXPECT_FALSE(settings.supportedFileTypes().count(MediaType::typeFolder()));
    EXPECT_EQ(settings.xmpToolkit(), "Lumora 1.0");
    EXPECT_EQ(settings.extraArguments(), (std::vector<std::string>{"-api", "largefilesupport=1"}));

    // Any value is kept, also an empty set and an engine option of 0.
    settings.setSupportedFileTypes({});
    settings.setEngineOption(EngineOption(0));
    EXPECT_TRUE(settings.supportedFileTypes().empty());
    EXPECT_TRUE(settings.engineOption().isEmpty());

    // Null does not read back as null, unlike the other values, which are returned as they were
    // set.
    settings.setUserDefaults(nullptr);
    EXPECT_EQ(settings.userDefaults(), platform::UserDefaults::standard());
}

TEST(KitSettingsConcurrency, ReadersSeeWholeValues) {
    auto& settings = KitSettings::shared();
    const std::vector<std::string> shortList{"-a"};
    // The two lists differ in length and content, so a mixture of both would equal neither.
    const std::vector<std::string> longList(50, "-longer-argument");
    std::atomic<bool> stop = false;
    std::atomic<int> torn = 0;
    std::thread reader([&] {
        while (!stop) {
            const auto arguments = settings.extraArguments();
            const auto toolkit = settings.xmpToolkit();
            // An empty list is valid as well, since the reader may run before the first write.
            // Arguments and toolkit are judged separately because they are set by two calls, and a
            // reader may see a new one beside an old one.
            if (arguments != shortList && arguments != longList && !arguments.empty())
                ++torn;
            if (!toolkit.empty() && toolkit != "one" && toolkit != std::string(200, 'x'))
                ++torn;
        }
    });
    for (int i = 0; i < 2000; ++i) {
        // Round 0 sets the long values, round 1 the short ones, and so on.
        settings.setExtraArguments(i % 2 ? shortList : longList);
        settings.setXmpToolkit(i % 2 ? "one" : std::string(200, 'x'));
    }
    stop = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    settings.setExtraArguments({});
    settings.setXmpToolkit({});
}
