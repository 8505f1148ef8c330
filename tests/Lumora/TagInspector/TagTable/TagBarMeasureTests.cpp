/*
 * Times the tag bar's full reload over a selection of 1,001 files and reports the median and the
 * maximum. The test opens one real file, inserts a thousand editors beside it, gives them
 * differing values through an edition task and selects everything. It then calls the bar's reload
 * directly with a notification made by hand. The times are recorded and printed but compared with
 * no limit, so a slow run does not fail; only the row count is checked.
 */
#include "TagsWorld.hpp"

#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>

namespace {

using tagstest::TagsWorld;

TEST(TagBarMeasures, AFullReloadForAThousandSelectedFiles) {
    TagsWorld world;
    ASSERT_TRUE(world.open({{"first.jpg", {"-EXIF:Make=Canon"}}}));
    // A thousand more files whose editors hold differing edited values (nothing is read from disk).
    std::vector<std::shared_ptr<TagEditor>> editors;
    // The keys are plain pointers, good for as long as the editors list above keeps its shared
    // owners.
    std::map<const TagEditor*, int> numbers;
    for (int index = 0; index < 1000; ++index) {
        editors.push_back(
            editortest::emptyFile(world.editor().folder() / ("IMG_" + std::to_string(index) + ".jpg"))->editor());
        numbers[editors.back().get()] = index;
    }
    world.window().insertImportedEditors(editors);
    // The edition holds the number map by reference, so it has to be done before the map goes; the
    // wait for idle tasks keeps the test here until then.
    TaskManager::shared().addTask(
        std::make_shared<EditionTask>(editors, [&numbers](const std::shared_ptr<TagEditor>& editor) {
            const int number = numbers.at(editor.get());
            editor->setValue("Harbour " + std::to_string(number), TagName("IPTC", "Headline"));
            editor->setValue(number % 2 ? "Canon" : "Nikon", TagName("EXIF", "Make"));
        }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    platform::IndexSet all;
    for (std::size_t index = 0; index < world.files().files().size(); ++index)
        all.insert(index);
    ASSERT_TRUE(world.selectFiles(all));
    ASSERT_EQ(world.window().tagValueTable()->content()->request.editors.size(), 1001u);

    const auto& table = world.window().tagValueTable();
    // Handing the note straight to the bar times the bar's work alone, without a reload of the
    // table behind it.
    const platform::Notification note{TagValueTable::didReloadNotification(),
                                      table.get(),
                                      {{TagValueTable::reloadTypeKey(), TagValueTableReloadType::entries()}}};
    std::vector<double> milliseconds;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        world.bar().reloadTable(note);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // Counting microseconds and dividing by 1000.0 keeps the fraction: 12345 becomes 12.345
        // ms.
        milliseconds.push_back(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() / 1000.0);
    }
    EXPECT_EQ(world.bar().tableModel()->rowCount(), static_cast<int>(table->content()->entries.size()));
    // Of five sorted runs, index 2 is the median and the last is the maximum.
    std::sort(milliseconds.begin(), milliseconds.end());
    RecordProperty("fullReloadMedianMilliseconds", static_cast<int>(milliseconds[2]));
    RecordProperty("fullReloadMaxMilliseconds", static_cast<int>(milliseconds.back()));
    std::cout << "the tag bar's full reload for 1,001 selected files (" << world.bar().tableModel()->rowCount()
              << " rows): median " << milliseconds[2] << " ms, max " << milliseconds.back() << " ms\n";
}

} // namespace
