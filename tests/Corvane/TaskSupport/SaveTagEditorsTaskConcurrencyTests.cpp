#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Platform/ManualMainQueue.hpp"

#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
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
