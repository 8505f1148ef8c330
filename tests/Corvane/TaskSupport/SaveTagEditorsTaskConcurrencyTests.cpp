#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETBatchShares.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Platform/ManualMainQueue.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TaskSupport/ProgressRecorder.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Corvane/TaskSupport/ToolChild.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedExtraArguments.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

TEST(SaveTagEditorsTaskConcurrency, EditsMadeOnTheMainThreadDuringASaveStayPending) {
    const TagName title("XMP", "Title");
    const TagName name("IPTC", "ObjectName");
    testsupport::TempDir dir;
    const auto file = dir.write("a.jpg", testsupport::tinyJpeg());
    const auto editor = tasktest::readEditors({file}).at(0);
    editor->setValue("Saved", title);

    platform::ManualMainQueue mainQueue;
    const auto manager = std::make_shared<TaskManager>();
    const auto task = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({editor}));
    manager->addTask(task);
    // The main thread goes on editing and running its queue while the save runs on the writing queue.
    std::string last;
    for (int edit = 0; edit == 0 || !AbstractTask::isFinished(task->status()); ++edit) {
        last = "Name " + std::to_string(edit);
        editor->setValue(last, name);
        mainQueue.pumpUntil([] { return false; }, std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return manager->tasks().empty(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(task->errors().empty());

    EXPECT_EQ(tasktest::toolValue(file, "XMP:Title"), "Saved");
    EXPECT_EQ(editor->originalValue(title), "Saved");
    EXPECT_FALSE(editor->isValueEdited(title));
    // The file holds what the editor takes as read; the latest edit is current, pending unless it was saved.
    const auto saved = editor->originalValue(name);
    EXPECT_EQ(tasktest::toolValue(file, "IPTC:ObjectName"), saved.value_or(""));
    EXPECT_EQ(editor->currentValue(name), last);
    EXPECT_EQ(editor->isValueEdited(name), saved != last);
}

namespace {

using Editors = std::vector<std::shared_ptr<TagEditor>>;

using testtags::xmpTitle;

using tasktest::holds;

size_t count(const tasktest::Strings& texts, const std::string& part) {
    size_t found = 0;
    for (const auto& text : texts)
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++found;
    return found;
}

} // namespace

// Eight files in four processes of two files each: the tool refuses the second file, and the process of the fifth and
// sixth is killed before it writes the fifth. Only those two stay unsaved with their edits pending; the refused
// file has its own error; the other processes' files are saved.
TEST(SaveTagEditorsTaskConcurrency, AKilledProcessFailsOnlyTheFilesOfItsShare) {
    const ETBatchShares::FixedCount shares(4);
    testsupport::TempDir dir;
    const std::vector<std::string> names{"a0.jpg",    "refused.jpg", "a2.jpg", "a3.jpg",
                                         "after.jpg", "a5.jpg",      "a6.jpg", "a7.jpg"};
    std::vector<std::filesystem::path> files;
    for (const auto& name : names)
        files.push_back(name == "refused.jpg" ? dir.write(name, "only text in a file named like a JPEG\n")
                                              : dir.write(name, testsupport::tinyJpeg()));
    // Before it writes "after.jpg" the tool waits at a gate.
    const testsupport::ScopedExtraArguments condition(tasktest::gateCondition(dir / "gate", "after.jpg"));
    Editors editors;
    for (const auto& file : files) {
        TagStorage storage(TagStorageSource(file, nullptr, std::nullopt));
        storage.setValue("Saved?", xmpTitle);
        editors.push_back(ETTagEditor::make(std::move(storage)));
    }

    const auto task = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors));
    ASSERT_TRUE(tasktest::performKillingAtTheGate(task, dir / "gate"));

    const auto errors = tasktest::errorTexts(*task);
    EXPECT_TRUE(holds(errors, "Not a valid JPG")) << testing::PrintToString(errors);
    EXPECT_EQ(count(errors, "ended by signal 9"), 1u) << testing::PrintToString(errors);
    for (const auto* name : {"after.jpg", "a5.jpg"})
        EXPECT_TRUE(holds(errors, "ExifTool stopped before it had written the file - " + (dir / name).string()))
            << testing::PrintToString(errors);
    EXPECT_EQ(count(errors, "ExifTool stopped before"), 2u) << testing::PrintToString(errors);
    for (size_t i = 0; i < files.size(); ++i) {
        const bool saved = names[i].starts_with("a") && names[i] != "after.jpg" && names[i] != "a5.jpg";
        EXPECT_EQ(tasktest::toolValue(files[i], "XMP:Title"), saved ? "Saved?" : "") << names[i];
        EXPECT_EQ(editors[i]->isEdited(), !saved) << names[i];
        EXPECT_EQ((saved ? editors[i]->originalValue(xmpTitle) : editors[i]->writtenValue(xmpTitle)), "Saved?")
            << names[i];
    }
}

// A save of 300 files in four processes moves its progress file by file over all of them, never back.
TEST(SaveTagEditorsTaskConcurrency, ProgressCountsTheFilesOfEveryProcess) {
    const ETBatchShares::FixedCount shares(4);
    testsupport::TempDir dir;
    constexpr int fileCount = 300;
    Editors editors;
    for (int i = 0; i < fileCount; ++i) {
        TagStorage storage(
            TagStorageSource(dir.write("p" + std::to_string(i) + ".jpg", testsupport::tinyJpeg()), nullptr, {}));
        storage.setValue("Counted", xmpTitle);
        editors.push_back(ETTagEditor::make(std::move(storage)));
    }
    const auto task = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors));
    tasktest::ProgressRecorder recorder;
    recorder.perform(task);
    EXPECT_EQ(tasktest::errorTexts(*task), tasktest::Strings{});
    EXPECT_EQ(recorder.jobCount(), 4u);
    const auto progress = recorder.progressBeforeTheEnd();
    EXPECT_GE(progress.size(), 20u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    for (const double value : progress)
        EXPECT_NEAR(value * fileCount, std::round(value * fileCount), 1e-6) << value;
    EXPECT_EQ(task->progress(), 1.0);
    EXPECT_TRUE(std::none_of(editors.begin(), editors.end(), [](const auto& editor) { return editor->isEdited(); }));
}

// Six files, two with a password of their own and a folder, in four processes: each process gets consecutive files
// of one option block with one command for each block it holds, and the folder's command, whose "*" reaches files
// a process may be writing, runs after them in a job of its own.
TEST(SaveTagEditorsTaskConcurrency, EachShareKeepsOneCommandPerOptionBlockAndFoldersComeLast) {
    const ETBatchShares::FixedCount shares(4);
    testsupport::TempDir dir;
    const auto album = dir / "album";
    for (const auto* name : {"album/f0.jpg", "album/f1.jpg"})
        dir.write(name, testsupport::tinyJpeg());
    Editors editors;
    std::vector<std::filesystem::path> files;
    for (const auto* name : {"p0.jpg", "l0.jpg", "p1.jpg", "p2.jpg", "l1.jpg", "p3.jpg", "p4.jpg", "p5.jpg"}) {
        files.push_back(dir.write(name, testsupport::tinyJpeg()));
        const auto password = name[0] == 'l' ? std::optional<std::string>("secret") : std::nullopt;
        TagStorage storage(TagStorageSource(files.back(), nullptr, password));
        storage.setValue("In a share", xmpTitle);
        editors.push_back(ETTagEditor::make(std::move(storage)));
    }
    editors.push_back(tasktest::folderEditor(album, false));
    editors.back()->setValue("In the folder", xmpTitle);

    {
        tasktest::ToolJobRecorder recorder;
        tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors));
        ASSERT_EQ(recorder.jobs.size(), 5u);
        std::vector<std::set<std::string>> named;
        for (const auto& job : recorder.jobs) {
            auto& names = named.emplace_back();
            for (const auto& argument : job)
                if (argument.starts_with(dir.path().string()))
                    names.insert(std::filesystem::path(argument).filename().string());
            EXPECT_EQ(std::count(job.begin(), job.end(), "-password"), names.contains("l0.jpg") ? 1 : 0);
            EXPECT_EQ(std::count_if(job.begin(), job.end(),
                                    [](const std::string& argument) { return argument.starts_with("-json="); }),
                      1);
        }
        EXPECT_EQ(named.back(), std::set<std::string>{"album"});
        named.pop_back();
        std::sort(named.begin(), named.end());
        EXPECT_EQ(named, (std::vector<std::set<std::string>>{
                             {"l0.jpg", "l1.jpg"}, {"p0.jpg", "p1.jpg"}, {"p2.jpg", "p3.jpg"}, {"p4.jpg", "p5.jpg"}}));
    }

    const auto task = tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors));
    EXPECT_EQ(tasktest::errorTexts(*task), tasktest::Strings{});
    for (const auto& file : files)
        EXPECT_EQ(tasktest::toolValue(file, "XMP:Title"), "In a share") << file;
    for (const auto* name : {"f0.jpg", "f1.jpg"})
        EXPECT_EQ(tasktest::toolValue(album / name, "XMP:Title"), "In the folder") << name;
    EXPECT_TRUE(std::none_of(editors.begin(), editors.end(), [](const auto& editor) { return editor->isEdited(); }));
}
