/*
 * Edits 300 files, reverses their order and makes their texts at the same time, then compares each
 * row with the editor of the file now on it. A round asks for the texts, queues an edition of all
 * the editors and reorders the list while events are pumped. It ends only when tasks and texts
 * have finished, so the final checks see a settled table.
 */
#include "FileFixtures.hpp"
#include "FileTable.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/FileBrowser/FileStateValueTableCellView.hpp"
#include "Lumora/FileBrowser/FileTagValueTableCellView.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <unordered_map>

namespace {

std::string makeOf(const TagEditor& editor) {
    return editor.currentValue(TagItems::itemEXIFMake().name).value_or("-");
}

// Edits flushed from the edition queue, sorts on the main thread and texts made on the text queue, all at once.
TEST(FileTableTextsConcurrency, TextsMadeWhileFilesAreEditedAndSortedLandOnTheirOwnRows) {
    editortest::Files files;
    std::vector<std::shared_ptr<TagEditor>> editors;
    for (int position = 0; position < 300; ++position) {
        files.push_back(editortest::emptyFile("/nowhere/IMG_" + std::to_string(position) + ".jpg"));
        editors.push_back(files.back()->editor());
    }
    filelisttest::FileTable table({new FileExifMakeTableCellView, new FileEditedTagsTableCellView});
    table.list.setFiles(files);

    for (int round = 0; round < 6; ++round) {
        // Asked for before the edition is queued, so these texts may still be in the making when
        // values change and rows move.
        for (int row = 0; row < table.model.rowCount(); ++row)
            table.index(row, "FileExifMakeTableColumn").data(Qt::DisplayRole);
        TaskManager::shared().addTask(
            std::make_shared<EditionTask>(editors, [round](const std::shared_ptr<TagEditor>& editor) {
                // The value names both the file and the round, so a text from another row or from
                // an earlier round cannot pass for the right one.
                editor->unsafeSetValue(editor->filename() + "-" + std::to_string(round), TagItems::itemEXIFMake().name);
            }));
        for (int sort = 0; sort < 20; ++sort) {
            table.list.reverseFilesOrder();
            // Pumping after each reversal lets finished texts and posted changes arrive between
            // two orders of the rows.
            testsupport::pumpEvents();
        }
        // The tasks come first: while an edition is still running, a count of zero texts may not
        // last.
        ASSERT_TRUE(testsupport::waitForTasksIdle());
        ASSERT_TRUE(testsupport::pumpUntil([&] { return table.model.textsInFlight() == 0; }));
    }
    for (int row = 0; row < table.model.rowCount(); ++row) {
        const auto& editor = *table.list.files()[static_cast<std::size_t>(row)]->editor();
        EXPECT_EQ(table.shown(row, "FileExifMakeTableColumn"), makeOf(editor)) << "row " << row;
        // Rounds run from 0 to 5, so the last edition leaves the suffix "-5".
        EXPECT_EQ(makeOf(editor), editor.filename() + "-5");
        // Six editions of the same tag still count as one edited tag.
        EXPECT_EQ(table.shown(row, "FileEditedTagsTableColumn"), "1");
    }
}

} // namespace
