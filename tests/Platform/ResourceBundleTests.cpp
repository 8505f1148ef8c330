/*
 * Tests the lookup of localized texts in JSON tables, kept in one folder per language below
 * Localization. When the folder, the table or a usable entry is missing, the lookup gives back the
 * key, so callers always have some text. Tables are read at their first use through a const
 * bundle, which means that threads sharing a bundle also share the loading. The language is either
 * given or taken from the environment.
 */
#include "Platform/ResourceBundle.hpp"

#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using platform::ResourceBundle;
using testsupport::ScopedEnvironment;

namespace {

// Only its address is used: it lies in the test program, which tells the bundle code whose folder
// to look beside.
const int anchor = 0;

} // namespace

TEST(ResourceBundle, LooksUpKeysAndGivesBackTheKeyWhenMissing) {
    testsupport::TempDir dir;
    dir.write("Localization/en/Streams.json", R"({"EXIF:ColorSpace": "Color Space", "count": 3, "pct": "100%"})");
    // The text breaks off on purpose: a table that cannot be parsed behaves like one without
    // entries and does not throw.
    dir.write("Localization/en/Broken.json", R"({"a": )");
    dir.write("Localization/en/Localizable.json", R"({"Hello": "Hello!"})");
    const ResourceBundle bundle(dir.path(), "en");
    EXPECT_EQ(bundle.localizedString("EXIF:ColorSpace", "Streams"), "Color Space");
    EXPECT_EQ(bundle.localizedString("pct", "Streams"), "100%");
    EXPECT_EQ(bundle.localizedString("EXIF:Missing", "Streams"), "EXIF:Missing");
    EXPECT_EQ(bundle.localizedString("count", "Streams"), "count") << "a value that is not text is no entry";
    EXPECT_EQ(bundle.localizedString("a", "Broken"), "a");
    EXPECT_EQ(bundle.localizedString("EXIF:ColorSpace", "NoSuchTable"), "EXIF:ColorSpace");
    // Without a table name the lookup goes to Localizable.
    EXPECT_EQ(bundle.localizedString("Hello"), "Hello!");
    EXPECT_EQ(ResourceBundle(dir / "absent").localizedString("Hello"), "Hello");
}

TEST(ResourceBundle, ChoosesThePreferredLanguageWhenTheBundleCarriesIt) {
    testsupport::TempDir dir;
    dir.write("Localization/en/T.json", R"({"k": "English"})");
    dir.write("Localization/de/T.json", R"({"k": "Deutsch"})");
    // LC_ALL and LC_MESSAGES rank above LANG, so values set on the machine would hide the LANG
    // values tried below.
    ScopedEnvironment all("LC_ALL", nullptr);
    ScopedEnvironment messages("LC_MESSAGES", nullptr);
    {
        ScopedEnvironment lang("LANG", "de_DE.UTF-8");
        EXPECT_EQ(ResourceBundle::preferredLanguage(), "de");
        EXPECT_EQ(ResourceBundle(dir.path()).localizedString("k", "T"), "Deutsch");
    }
    {
        ScopedEnvironment lang("LANG", "fr_FR.UTF-8");
        // There is no folder for French here, so the bundle falls back to English.
        EXPECT_EQ(ResourceBundle(dir.path()).language(), "en");
        EXPECT_EQ(ResourceBundle(dir.path()).localizedString("k", "T"), "English");
    }
    {
        ScopedEnvironment lang("LANG", "de_DE.UTF-8");
        // LC_ALL wins over the German LANG, and the C locale counts as English even though a
        // German table exists.
        ScopedEnvironment override("LC_ALL", "C");
        EXPECT_EQ(ResourceBundle::preferredLanguage(), "en");
    }
}

TEST(ResourceBundle, FindsTheFolderBesideTheLibraryOrFromTheEnvironment) {
    {
        ScopedEnvironment unset("LUMORA_TEST_RESOURCES", nullptr);
        const auto folder = ResourceBundle::resourceFolderOfLibrary(&anchor, "Tests", "LUMORA_TEST_RESOURCES");
        EXPECT_EQ(folder.filename(), "Tests.resources");
        // The resource folder itself need not exist; the check is that its parent holds the test
        // program.
        EXPECT_TRUE(std::filesystem::exists(folder.parent_path() / "platform_tests")) << folder;
    }
    // A set variable is returned as it stands, although no such folder need exist.
    ScopedEnvironment set("LUMORA_TEST_RESOURCES", "/somewhere/else");
    EXPECT_EQ(ResourceBundle::resourceFolderOfLibrary(&anchor, "Tests", "LUMORA_TEST_RESOURCES"), "/somewhere/else");
}

TEST(ResourceBundleConcurrency, LoadsEachTableSafelyFromManyThreads) {
    testsupport::TempDir dir;
    // The raw literal stops after the v, so for t = 3 the file T3.json holds {"k": "v3"}.
    for (int t = 0; t < 8; ++t)
        dir.write("Localization/en/T" + std::to_string(t) + ".json", R"({"k": "v)" + std::to_string(t) + "\"}");
    const ResourceBundle bundle(dir.path(), "en");
    std::vector<std::thread> threads;
    // Each thread writes just its own slot, so the counts need no lock.
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Each thread starts at a different table and then moves on, thread 3 going 3, 4
                // and so on to 7, then 0. First loads of different tables thus overlap with reads
                // of loaded ones.
                const int table = (t + i) % 8;
                if (bundle.localizedString("k", "T" + std::to_string(table)) != "v" + std::to_string(table))
                    ++wrong[static_cast<size_t>(t)];
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

// Threads asking for a table no one has read yet read it once between them: the table is a pipe that gives its text
// once, in parts, so that readers beside each other would each take a part that is no table.
TEST(ResourceBundleConcurrency, ThreadsAskingForAnUnreadTableAtOnceReadItOnce) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "Localization/en");
    const auto pipe = dir / "Localization/en/T.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for reading blocks until a writer opens it, so creating the bundle on this
    // thread must not read the table yet.
    const ResourceBundle bundle(dir.path(), "en");
    std::vector<std::string> texts(8);
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < texts.size(); ++index)
        threads.emplace_back([&, index] { texts[index] = bundle.localizedString("k", "T"); });
    // Every thread asks before the pipe gives anything.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    {
        // The open waits for a reader, and the end of the block closes the pipe. That gives the
        // reader its end of file, so it must come before the joins.
        std::ofstream writer(pipe);
        for (const char* part : {R"({)", R"("k")", R"(: "text")", R"(})"}) {
            // Flushing sends each part on its own, and the pause gives a second reader, if there
            // were one, time to take a part.
            writer << part << std::flush;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(texts, std::vector<std::string>(texts.size(), "text"));
}
