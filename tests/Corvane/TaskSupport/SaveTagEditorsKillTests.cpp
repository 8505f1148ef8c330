/*
 * Saves a title into four large JPEGs while a tool process is killed at a chosen moment, with one
 * process for all the files or one for each. An uninterrupted save first gives the reference
 * bytes, and each trial compares its files with those and with the originals, which relies on the
 * same edit giving the same bytes each time. Files, editors, original and reference contents share
 * one index throughout. After the checks the same editors are saved again, and every file must
 * then match its reference.
 */
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETBatchShares.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Platform/BitmapImage.hpp"
#include "Platform/FileIdentity.hpp"
#include "Platform/TemporaryFiles.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Corvane/TaskSupport/ToolChild.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::milliseconds;
using Editors = std::vector<std::shared_ptr<TagEditor>>;

using testtags::xmpTitle;

Editors titledEditors(const std::vector<std::filesystem::path>& files) {
    Editors editors;
    for (const auto& file : files) {
        TagStorage storage(TagStorageSource(file, nullptr, std::nullopt));
        storage.setValue("Saved through a kill", xmpTitle);
        editors.push_back(ETTagEditor::make(std::move(storage)));
    }
    return editors;
}

std::vector<std::filesystem::path> copies(const testsupport::TempDir& dir, const std::string& folder,
                                          const std::vector<std::string>& contents) {
    std::vector<std::filesystem::path> files;
    for (size_t i = 0; i < contents.size(); ++i)
        files.push_back(dir.write(folder + "/photo" + std::to_string(i) + ".jpg", contents[i]));
    return files;
}

/// Our own files: the tool's copies beside the photos and the writer's lists and JSON in the private folder.
size_t temporaries(const std::filesystem::path& folder) {
    // A match adds one, since a true comparison converts to 1; neither loop looks into subfolders.
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().string().ends_with("_exiftool_tmp");
    for (const auto& entry : std::filesystem::directory_iterator(platform::privateTemporaryFolder())) {
        const auto name = entry.path().filename().string();
        count += name.starts_with("storages-") || name.starts_with("errors-") || name.starts_with("unchanged-");
    }
    return count;
}

/// Kills a tool process at several moments of a save of four large JPEGs spread over `processes` processes: each
/// file is then the old or the new one, byte for byte; a file reported saved is the new one; the files of the
/// processes not killed are saved; and saving the same editors again completes the save.
void killTrials(size_t processes) {
    // Held until the function returns, so the reference save, the killed saves and the repeated
    // ones all split their files alike.
    const ETBatchShares::FixedCount shares(processes);
    testsupport::TempDir dir;
    std::vector<std::string> originals;
    for (unsigned i = 0; i < 4; ++i)
        originals.push_back(tasktest::largeJpeg(i + 1));
    // A small file could be written before a kill lands, and the moments in mid-write would never
    // be met.
    ASSERT_GT(originals.front().size(), 3'000'000u);

    // What an uninterrupted save makes of each file.
    const auto reference = copies(dir, "reference", originals);
    ASSERT_EQ(tasktest::errorTexts(
                  *tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(titledEditors(reference)))),
              tasktest::Strings{});
    std::vector<std::string> saved;
    for (const auto& file : reference)
        saved.push_back(testsupport::readFile(file));
    // Were the two alike, an untouched file would pass as a saved one in the trials below.
    for (size_t i = 0; i < saved.size(); ++i)
        ASSERT_NE(saved[i], originals[i]);

    // `due` is asked with the tool's process, the time passed, the trial's files and their
    // identities from before the save.
    struct Moment {
        std::string name;
        std::function<bool(pid_t, Clock, const std::vector<std::filesystem::path>&,
                           const std::vector<std::optional<platform::FileIdentity>>&)>
            due;
    };
    std::vector<Moment> moments{{"as the tool starts", [](auto, auto, auto&, auto&) { return true; }}};
    for (size_t k = 0; k < originals.size(); ++k)
        moments.push_back({"while the copy of file " + std::to_string(k + 1) + " is written",
                           [k](pid_t tool, auto, auto& files, auto&) { return tasktest::writesCopyOf(tool, files[k]); }});
    // The new copy takes the photo's name, so its identity changes at that instant. The last file
    // is left out: once it is replaced, no write remains to interrupt.
    for (size_t k = 0; k + 1 < originals.size(); ++k)
        moments.push_back(
            {"once file " + std::to_string(k + 1) + " is replaced",
             [k](pid_t, auto, auto& files, auto& before) { return platform::fileIdentity(files[k]) != before[k]; }});
    // These fall wherever the tool happens to be. With four files the list comes to 1 + 4 + 3 + 4
    // = 12 moments, one trial each.
    for (const int delay : {15, 40, 80, 150})
        moments.push_back({"after " + std::to_string(delay) + " ms",
                           [delay](pid_t, Clock since, auto&, auto&) { return since.count() >= delay; }});

    std::map<std::string, int> kills;
    for (size_t trial = 0; trial < moments.size(); ++trial) {
        SCOPED_TRACE(moments[trial].name);
        const std::string folder = "trial" + std::to_string(trial);
        const auto files = copies(dir, folder, originals);
        // Must be taken before the save starts, or a replacement could not be told from the
        // starting state.
        std::vector<std::optional<platform::FileIdentity>> before;
        for (const auto& file : files)
            before.push_back(platform::fileIdentity(file));
        const Editors editors = titledEditors(files);

        const auto task = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors));
        // The save may end before its moment comes; the trial is then tallied as not killed and
        // still checked in full.
        const bool killed = tasktest::performKillingTheTool(
            task, [&](pid_t tool, Clock since) { return moments[trial].due(tool, since, files, before); });
        kills[killed ? moments[trial].name : "(not killed) " + moments[trial].name] += 1;

        size_t savedFiles = 0;
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string bytes = testsupport::readFile(files[i]);
            const bool isNew = bytes == saved[i];
            EXPECT_TRUE(isNew || bytes == originals[i]) << files[i] << " is torn";
            // Starts at -1 so that a count never filled in fails the check for 0.
            int warnings = -1;
            EXPECT_TRUE(platform::BitmapImage::fromData(bytes, &warnings)) << files[i];
            EXPECT_EQ(warnings, 0) << files[i];
            if (!editors[i]->isEdited()) {
                EXPECT_TRUE(isNew) << files[i] << " reported saved";
            }
            // The same rule seen from the file's side. A file that is new while its editor still
            // holds the edit passes both checks, but does not count as saved.
            if (!isNew) {
                EXPECT_TRUE(editors[i]->isEdited()) << files[i] << " lost its edit";
            }
            savedFiles += isNew && !editors[i]->isEdited();
        }
        // One file a process: a kill stops one file's write at most.
        if (processes == files.size()) {
            // With four processes at least 3 of the 4 files must be saved; a single process may
            // leave all four unsaved, so it gets no such limit.
            EXPECT_GE(savedFiles, files.size() - 1);
        }

        // Passes all the editors, including those already saved, which must cause no error.
        const auto again = tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors));
        EXPECT_EQ(tasktest::errorTexts(*again), tasktest::Strings{});
        for (size_t i = 0; i < files.size(); ++i) {
            // Comparing to a bool keeps a failure from printing megabytes of JPEG.
            EXPECT_EQ(testsupport::readFile(files[i]) == saved[i], true) << files[i];
            EXPECT_FALSE(editors[i]->isEdited()) << files[i];
        }
        // Counted only after the second save, so whatever the killed one left must be gone by
        // then.
        EXPECT_EQ(temporaries(dir / folder), 0u);
    }
    // Which moments are met can vary from run to run, so the tally is printed and decides nothing.
    for (const auto& [moment, count] : kills)
        std::cout << "kill trial (" << processes << " processes): " << moment << " x" << count << "\n";
}

} // namespace

TEST(SaveTagEditorsTaskKills, EachFileIsTheOldOrTheNewOneAndASecondSaveCompletes) {
    killTrials(1);
}

// The same kills with each file in a process of its own.
TEST(SaveTagEditorsTaskKillsConcurrency, InFourProcessesEachFileIsTheOldOrTheNewOneAndASecondSaveCompletes) {
    // Four equals the number of photos, which turns on the check for at least three saved files.
    killTrials(4);
}
