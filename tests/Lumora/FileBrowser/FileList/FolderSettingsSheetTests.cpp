/*
 * Drives the folder settings sheet with a scripted user and checks what reaches the editor of a
 * real folder. The fixture imports a folder as one item; present() hands the editor's two settings
 * to a new sheet and writes them back only after an answer of 1. The tests then compare the
 * editor's filter and recursion flag, and use the model's dataChanged signals to tell whether the
 * folder's cell was refreshed.
 */
#include "FileFixtures.hpp"
#include "FileTable.hpp"

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Lumora/FileBrowser/FileSourceTableCellView.hpp"
#include "Lumora/FileBrowser/FolderSettingsWindowController.hpp"
#include "Lumora/Kestrel/Views/TokenField.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/Support/SheetHost.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using testsupport::ModalScript;
using Strings = std::vector<std::string>;

/// A click on the box itself (the check box may be wider than its box and title).
void clickCheckBox(QCheckBox& box) {
    const bool before = box.isChecked();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    // A click that misses the box fails here, and not later as a puzzling difference in the
    // settings.
    EXPECT_NE(box.isChecked(), before);
}

/// A folder opened as one item, in a list shown by a model with a source column, as the editor window shows it.
class FolderSettingsSheet : public ::testing::Test {
protected:
    void SetUp() override {
        editortest::makeJpeg(folder / "Trip" / "a.jpg");
        // The directory is imported, not the picture in it, so one item with a folder's editor is
        // expected. A fatal failure in SetUp keeps the test body from running, which is why the
        // tests use editor without a null check.
        const auto files = editortest::importFiles({folder / "Trip"});
        ASSERT_EQ(files.size(), 1u);
        shown.list.setFiles(files);
        editor = std::dynamic_pointer_cast<ETTagEditor>(files.front()->editor());
        ASSERT_TRUE(editor && editor->isFolder());
        ASSERT_EQ(shown.shown(0, "FileSourceTableColumn"), "Trip/* | " + folder.path().string());
    }

    /// The window's part: the editor's settings handed in, the sheet's written back after a 1.
    std::optional<int> present(const std::function<void(FolderSettingsWindowController&)>& user) {
        // A new controller for each call, so a second sheet in the same test starts from what the
        // editor holds and not from leftovers of the first.
        auto sheet = std::make_shared<FolderSettingsWindowController>();
        sheet->setRecurseSubfolders(editor->recurseSubfolders());
        sheet->setFilePathFilter(editor->filePathFilter());
        // The script is registered before answerOf, which returns only with the answer. It holds
        // the sheet by shared pointer and its own copy of the user's steps.
        ModalScript::current().sheet(0, [sheet, user](QWidget&) { user(*sheet); });
        const auto answer = host->answerOf(sheet);
        // Any other answer, or none, leaves the editor alone. After a 1 both setters run, even for
        // a setting the user did not touch.
        if (answer == 1) {
            editor->setRecurseSubfolders(sheet->recurseSubfolders());
            editor->setFilePathFilter(sheet->filePathFilter());
        }
        return answer;
    }

    testsupport::TempDir folder;
    std::shared_ptr<testsupport::SheetHost> host = testsupport::SheetHost::make();
    // The outer braces construct the table and the inner ones its vector of types, so the source
    // column is column 0, the only one.
    filelisttest::FileTable shown{{new FileSourceTableCellView}};
    std::shared_ptr<ETTagEditor> editor;
};

TEST_F(FolderSettingsSheet, AnEmptyFieldAppliesAnEmptySuffixFilterAndRefreshesTheFolderCell) {
    // No filter and a suffix filter without suffixes are different values; the test starts from
    // the first and must end with the second.
    ASSERT_EQ(editor->filePathFilter(), std::nullopt);
    // Created after SetUp has filled the list, so only the changes made by the apply are counted.
    QSignalSpy changes(&shown.model, &QAbstractItemModel::dataChanged);
    const auto answer = present([](FolderSettingsWindowController& sheet) {
        EXPECT_TRUE(sheet.filePathsField()->tokens().empty());
        EXPECT_FALSE(sheet.recurseSearchButton()->isChecked());
        QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(editor->filePathFilter(), ETPathFilter::suffix({})) << "after an apply the filter always exists";
    EXPECT_FALSE(editor->recurseSubfolders());
    EXPECT_EQ(editor->filePathFilter()->arguments(), Strings{}) << "no suffix: every file counts";
    // Refreshes may still be queued when present() returns, so events are pumped before the count.
    testsupport::pumpEvents();
    EXPECT_EQ(changes.count(), 2) << "both settings are set, each refreshing the folder's cell";
    for (const auto& change : changes)
        EXPECT_EQ(change.at(0).value<QModelIndex>(), shown.model.index(0, 0));
}

TEST_F(FolderSettingsSheet, TwoSuffixesComeBackInOrderAndTypedTextCountsWithoutReturn) {
    editor->setFilePathFilter(ETPathFilter::suffix({"jpg", "CR2"}));
    const auto same = present([](FolderSettingsWindowController& sheet) {
        EXPECT_EQ(sheet.filePathsField()->tokens(), (Strings{"jpg", "CR2"}));
        // Applies directly with nothing edited, which shows that tokens survive the way into the
        // field and back, in order and letter case.
        sheet.applySheet();
    });
    EXPECT_EQ(same, 1);
    EXPECT_EQ(editor->filePathFilter(), ETPathFilter::suffix({"jpg", "CR2"}));

    const auto more = present([](FolderSettingsWindowController& sheet) {
        clickCheckBox(*sheet.recurseSearchButton());
        // No Return follows, so "NEF" is still plain typed text when the button is clicked; it
        // must end up behind the two existing suffixes.
        QTest::keyClicks(sheet.filePathsField()->editor(), "NEF");
        testsupport::Screenshot::write(*sheet.window(), "folder-settings-sheet");
        QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);
    });
    EXPECT_EQ(more, 1);
    EXPECT_EQ(editor->filePathFilter(), ETPathFilter::suffix({"jpg", "CR2", "NEF"}));
    EXPECT_TRUE(editor->recurseSubfolders());
}

TEST_F(FolderSettingsSheet, CancellingAfterAChangeLeavesTheEditorAndPostsNothing) {
    QSignalSpy changes(&shown.model, &QAbstractItemModel::dataChanged);
    const auto answer = present([](FolderSettingsWindowController& sheet) {
        // Both settings are changed before Escape, so a write-back of either one would show in the
        // checks below.
        clickCheckBox(*sheet.recurseSearchButton());
        sheet.filePathsField()->setTokens({"tif"});
        QTest::keyClick(sheet.window(), Qt::Key_Escape);
    });
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(editor->recurseSubfolders());
    EXPECT_EQ(editor->filePathFilter(), std::nullopt);
    // Without pumping, a count of zero would prove little, as a refresh could still be waiting in
    // the queue.
    testsupport::pumpEvents();
    EXPECT_EQ(changes.count(), 0);

    // This controller is never presented, so its actions are checked without a host or a scripted
    // user.
    auto sheet = std::make_shared<FolderSettingsWindowController>();
    sheet->setFilePathFilter(ETPathFilter::suffix({"dng"}));
    ASSERT_NE(sheet->window(), nullptr);
    EXPECT_TRUE(sheet->respondsTo("applySheet:") && sheet->respondsTo("cancelSheet:"));
    EXPECT_FALSE(sheet->respondsTo("resetFilter:"));
    ValidatedItem apply{"applySheet:", 0, std::nullopt};
    EXPECT_TRUE(sheet->validate(apply));
    sheet->applySheet();
    EXPECT_EQ(sheet->filePathFilter(), ETPathFilter::suffix({"dng"})) << "not shown as a sheet: nothing is read";
    const auto& items = sheet->dynamicTouchBar().displayedItems();
    // Asserted because items[2] is read next; likewise button() is asserted before it is
    // dereferenced.
    ASSERT_EQ(items.size(), 4u);
    ASSERT_TRUE(items[2]->button());
    EXPECT_EQ(items[2]->button()->title, "Sort");
    EXPECT_EQ(items[2]->button()->action, "applySheet:");
}

} // namespace
