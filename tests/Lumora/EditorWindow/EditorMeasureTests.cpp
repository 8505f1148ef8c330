/*
 * Times how long a window takes to list a thousand imported files and to ask its tag table for the
 * selected one, while a held task occupies each of three task priorities. The gates open only
 * after the insertion has returned, so an insertion that waited for one of those tasks would hang
 * here. The elapsed time is recorded and printed, not compared with a limit.
 */
#include "EditorWorld.hpp"
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Support/GateTask.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Support/Fixtures.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iostream>

namespace {

using editortest::EditorWorld;

TEST(EditorMeasures, AThousandImportedFilesAreListedWithTheirTableRequestWhileEveryTaskQueueIsHeld) {
    // A thousand files on disk with the editors the import task makes for them (their values are not read: the
    // measure is the window's own work).
    testsupport::TempDir folder;
    const std::string jpeg = testsupport::tinyJpeg();
    std::vector<std::shared_ptr<TagEditor>> editors;
    // Counting down hands the files over in reverse, so the window has to sort them. It also has
    // to compare the numbers by value: plain text order would end with IMG_999.jpg, not
    // IMG_1000.jpg.
    for (int index = 1000; index > 0; --index) {
        const auto path = folder / ("IMG_" + std::to_string(index) + ".jpg");
        std::ofstream(path, std::ios::binary) << jpeg;
        editors.push_back(editortest::emptyFile(path)->editor());
    }

    EditorWorld world;
    // The window never waits for a task queue: every queue is held while it lists the files.
    std::vector<std::shared_ptr<testsupport::GateTask>> held;
    for (const auto priority :
         {AbstractTask::Priority::edition, AbstractTask::Priority::reading, AbstractTask::Priority::writing}) {
        held.push_back(testsupport::GateTask::make("Held", priority));
        TaskManager::shared().addTask(held.back());
    }
    // The clock may start only when all three held tasks are listed, one for each priority.
    ASSERT_TRUE(testsupport::pumpUntil([] { return TaskManager::shared().tasks().size() == 3; }));

    const auto start = std::chrono::steady_clock::now();
    world.window()->insertImportedEditors(editors);
    const auto elapsed = std::chrono::steady_clock::now() - start;

    ASSERT_EQ(world.files().files().size(), 1000u);
    EXPECT_EQ(world.files().files().front()->filename(), "IMG_1.jpg");
    EXPECT_EQ(world.files().files().back()->filename(), "IMG_1000.jpg");
    EXPECT_EQ(world.files().selection(), platform::IndexSet{0});
    const auto& table = world.window()->tagValueTable();
    ASSERT_EQ(table->latestRequest().editors.size(), 1u) << "the table is asked for the selected file";
    EXPECT_EQ(table->latestRequest().editors[0], world.files().files()[0]->editor());
    // Dividing microseconds by 1000.0 keeps the fraction: 12345 gives 12.345 for the printout,
    // while the recorded property is cut to 12.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() / 1000.0;
    RecordProperty("insertAndRequestMilliseconds", static_cast<int>(milliseconds));
    std::cout << "inserting 1,000 imported files and the table request: " << milliseconds << " ms\n";

    for (const auto& task : held)
        task->open();
}

} // namespace
