/*
 * Runs an edition from real image files through to the table's change notices. Exiftool writes the
 * starting values, the storages read from the files back the editors, and a table is built over
 * those editors with a listener attached. An edition task then sets one tag through the task
 * manager, while the test pumps the main queue until the table has reported the change and the
 * manager is idle. The order matters: the listener must be attached before the task is added, or
 * it could miss notices.
 */
#include "TableFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <chrono>

using ReloadType = TagValueTable::ReloadType;

namespace {

using tabletest::name;
using tabletest::rowAt;
using tabletest::setTagSet;
using tabletest::TableNotices;

} // namespace

// Files written by the tool, read back through it, edited by an edition task on the edition queue: the table
// recomputes the edited row in place while the main loop runs.
TEST(TagValueTableEditionConcurrency, AnEditionTaskReloadsTheEditedRowsOfRealFiles) {
    using namespace std::chrono_literals;
    platform::ManualMainQueue mainQueue;
    const testsupport::TempDir dir;
    const auto fileA = dir.write("a.jpg", testsupport::tinyJpeg());
    const auto fileB = dir.write("b.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Artist=Ann", "-EXIF:Copyright=C", fileA.string()});
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Artist=Bob", fileB.string()});
    const auto storages = storagetest::read({storagetest::source(fileA), storagetest::source(fileB)});
    ASSERT_EQ(storages.size(), 2u);
    const TagEditorList editors{ETTagEditor::make(storages.at(fileA)), ETTagEditor::make(storages.at(fileB))};

    const TagItem& artist = TagItems::itemEXIFArtist();
    const TagItem& copyright = TagItems::itemEXIFCopyright();
    const TagItem& make = TagItems::itemEXIFMake();
    setTagSet(TagSetManager::Domain::application, {name(make), name(artist), name(copyright)});
    TagValueTable::Request request(TagSetManager::Domain::application);
    request.editors = editors;
    request.selection = {1, 2};
    const auto table = TagValueTable::make(request);
    TableNotices<TagValueTable> notices(table);
    const auto before = table->content();
    ASSERT_EQ(rowAt(*before, 1).string, MultiValuedString::multiple({"Ann", "Bob"}));
    ASSERT_EQ(rowAt(*before, 2).string, MultiValuedString::multiple({"", "C"}));

    const auto manager = std::make_shared<TaskManager>();
    // The closure refers to a local of this test, which stays valid because the wait below covers
    // the manager's work.
    manager->addTask(std::make_shared<EditionTask>(
        editors, [&](const std::shared_ptr<TagEditor>& editor) { editor->setValue("Both", artist.name); }));
    // Waiting for the notice alone could end the test's wait while the manager is still running.
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return notices.dids() == 1 && !manager->isRunning(); }, 30s));

    ASSERT_EQ(notices.notices.size(), 2u);
    // The first notice does not say which rows change; the second names row 1, the Artist row.
    EXPECT_EQ(notices.notices[0].type, ReloadType::values(std::nullopt));
    EXPECT_EQ(notices.notices[1].type, ReloadType::values(platform::IndexSet{1}));
    const auto after = table->content();
    EXPECT_EQ(rowAt(*after, 1).string, MultiValuedString::single("Both"));
    EXPECT_TRUE(rowAt(*after, 1).isEdited);
    EXPECT_TRUE(rowAt(*after, 1).canBeEdited);
    EXPECT_EQ(rowAt(*after, 2).string, rowAt(*before, 2).string);
    EXPECT_EQ(after->valueSet.string, MultiValuedString::multiple({"", "Both", "C"}));
    EXPECT_TRUE(after->valueSet.isEdited);
}
