/*
 * Drives the commands on the file list through the editor window, from inspecting, removing and
 * sorting to exporting and reloading. A test opens files in an ActionsWorld, selects rows,
 * performs an action by its name and pumps events until the expected state appears. Alerts and
 * sheets take their answers from ModalScript, which has to be filled before the action that raises
 * them. Edits run as tasks of the shared TaskManager, so values are read only once it is idle.
 */
#include "ActionsWorld.hpp"
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FileExportToPhotosTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Lumora/FileBrowser/FileBrowserDefaultsKeys.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/Support/SheetHost.hpp"
#include "Platform/UserDefaults.hpp"
#include "Support/Command.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

namespace {

using actionstest::ActionsWorld;
using actionstest::headline;
using testsupport::ModalScript;
using testsupport::pumpUntil;

// Edits the way the window does, through a task, and returns when no task is left. The lambda
// holds the shared pointer and the text by value, so both outlive this call if the task runs
// later. A failed wait ends only this helper: the calling test goes on.
void editHeadline(const std::shared_ptr<TagEditor>& editor, const std::string& text) {
    TaskManager::shared().addTask(
        std::make_shared<EditionTask>(std::nullopt, [editor, text] { editor->setValue(text, headline); }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
}

// Presses the sheet's button of this title, as a user confirms it (the sheet reads its controls then).
void press(QWidget& sheet, const std::string& key) {
    // Buttons are matched by their translated title, so the key goes through TL first. The first
    // match is clicked; with no match the test is marked failed but continues, and the sheet has
    // not been confirmed.
    for (auto* button : sheet.findChildren<QPushButton*>())
        if (button->text() == QString::fromStdString(TL(key))) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button " << key;
}

// Numbering from 100 keeps three digits for up to 900 names, so that sorting by name is sorting by
// number: a count of 21 gives IMG_100.jpg to IMG_120.jpg.
std::vector<std::string> jpegNames(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t index = 0; index < count; ++index)
        names.push_back("IMG_" + std::to_string(100 + index) + ".jpg");
    return names;
}

TEST(WindowActionsFiles, TwentyFilesAreInspectedTwentyOneShowTheLimitAndBackReturnsToThePreferredSection) {
    ActionsWorld world;
    ASSERT_TRUE(world.editor().openJpegs(jpegNames(21)));
    ASSERT_TRUE(world.show(EditorContentSection::tags));
    // Takes twenty of the 21 files, the largest selection that may still be inspected;
    // selectAllFiles below goes one over it.
    world.files().setSelection(platform::indexRange(0, 20));
    EXPECT_TRUE(world.window().perform("inspectSelectedFiles:"));
    ASSERT_TRUE(world.editor().waitForSection(EditorContentSection::raw));
    EXPECT_TRUE(world.validates("uninspectSelectedFiles:"));
    EXPECT_FALSE(world.validates("inspectSelectedFiles:")) << "the raw section edits nothing";
    EXPECT_TRUE(world.window().perform("uninspectSelectedFiles:"));
    ASSERT_TRUE(world.editor().waitForSection(EditorContentSection::tags)) << "the preferred section";

    world.files().selectAllFiles();
    // The callback receives the alert while it is on screen, which is the moment to take its
    // picture.
    ModalScript::current().alert(
        Alert::firstButtonResponse, TL("EditorInspectIsLimitedTo20FilesMessageText"),
        [](QWidget& alert) { testsupport::Screenshot::write(alert, "actions-inspect-limit"); });
    EXPECT_TRUE(world.window().perform("inspectSelectedFiles:"));
    // An empty script proves that the alert appeared. The further pump gives a section change that
    // wrongly followed it the time to show before the check.
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    testsupport::pumpEvents();
    EXPECT_EQ(world.window().effectiveSection(), EditorContentSection::tags) << "nothing changes";
}

TEST(WindowActionsFiles, RemovingAnEditedFileAsksCancelKeepsItRemoveEmptiesTheWindow) {
    ActionsWorld world;
    ASSERT_TRUE(world.editor().openJpegs({"one.jpg", "two.jpg"}));
    // The unsaved edit is what makes removal ask; without it the scripted alert would stay unused.
    editHeadline(world.files().files()[0]->editor(), "Edited");
    // Responses count up from the first button, so + 1 answers with the second one, Cancel. The
    // same alert answered with the first button removes the files further down.
    ModalScript::current().alert(Alert::firstButtonResponse + 1, TL("RemovingUnsavedFilesMessageText"));
    world.window().removeAllFiles();
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    testsupport::pumpEvents();
    EXPECT_EQ(world.files().files().size(), 2u) << "Cancel keeps every file";

    ModalScript::current().alert(Alert::firstButtonResponse, TL("RemovingUnsavedFilesMessageText"));
    EXPECT_TRUE(world.window().perform("removeAllFiles:"));
    // Waits for the list itself, since the files go only after the alert has been answered.
    ASSERT_TRUE(pumpUntil([&] { return world.files().files().empty(); }));
    EXPECT_TRUE(world.editor().waitForSection(EditorContentSection::welcome));
    EXPECT_FALSE(world.validates("removeAllFiles:"));
}

// The selection changes while the alert is open: one.jpg is selected when the question is asked,
// late.jpg when it is answered. Removal has to act on the files it asked about. If it read the
// selection again after the answer, late.jpg would go and one.jpg would stay.
TEST(WindowActionsFiles, AnImportEndingWhileTheRemoveAlertIsOpenKeepsItsFile) {
    ActionsWorld world;
    ASSERT_TRUE(world.editor().openJpegs({"one.jpg"}));
    editHeadline(world.files().files()[0]->editor(), "Edited");
    const auto late = editortest::makeJpeg(world.folder() / "late.jpg");
    // Set from inside the alert's callback. The list already holds one file before the import, so
    // a wait for size 1 alone would pass at once; waiting for this flag first makes that later
    // check mean 1, then 2, then 1 again.
    bool answering = false;
    ModalScript::current().alert(Alert::firstButtonResponse, TL("RemovingUnsavedFilesMessageText"), [&](QWidget&) {
        answering = true;
        world.window().openFiles({late});
        // The file can be listed while its import task still runs, so the task list must be empty
        // too before the selection is checked. A failed ASSERT here leaves the callback, not the
        // test.
        ASSERT_TRUE(
            pumpUntil([&] { return world.files().files().size() == 2 && TaskManager::shared().tasks().empty(); }));
        ASSERT_EQ(world.files().selectedFiles().size(), 1u);
        EXPECT_EQ(world.files().selectedFiles()[0]->filename(), "late.jpg") << "the import selects its own file";
    });
    world.window().removeSelectedFiles();
    ASSERT_TRUE(pumpUntil([&] { return answering; }));
    ASSERT_TRUE(pumpUntil([&] { return world.files().files().size() == 1; }));
    EXPECT_EQ(world.files().files()[0]->filename(), "late.jpg") << "the file asked about goes, the new one stays";
}

TEST(WindowActionsFiles, InvertSortsAndTheSortAndSelectSheetsRememberTheirChoice) {
    ActionsWorld world;
    ASSERT_TRUE(world.editor().openJpegs({"b.jpg", "a.jpg", "c.jpg"}, {"-IPTC:Headline=Pier"}));
    // Reads the list anew at each call, so the same lambda serves the direct checks and the waits.
    const auto names = [&] { return editortest::names(world.files().files()); };
    // The files were opened as b, a, c: the window sorts them by name without being asked.
    EXPECT_EQ(names(), "a.jpg b.jpg c.jpg");
    EXPECT_TRUE(world.window().perform("sortFilesUsingDescendingFilename:"));
    EXPECT_EQ(names(), "c.jpg b.jpg a.jpg");
    EXPECT_TRUE(world.window().perform("sortFilesUsingAscendingPath:"));
    EXPECT_EQ(names(), "a.jpg b.jpg c.jpg");
    EXPECT_FALSE(FileBrowserDefaultsKeys::lastFileSort().decode(*platform::UserDefaults::standard()))
        << "the sort actions leave the stored sort";
    // With row 0 of three selected, inverting must give rows 1 and 2.
    world.files().setSelection({0});
    EXPECT_TRUE(world.window().perform("invertFileSelection:"));
    EXPECT_EQ(world.files().selection(), (platform::IndexSet{1, 2}));

    // The sort sheet: descending by the name, remembered.
    ModalScript::current().sheet(1, [](QWidget& sheet) {
        auto* order = sheet.findChild<QComboBox*>("sortOrderPopUpButton");
        ASSERT_TRUE(order);
        order->setCurrentIndex(1);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to let the sheet notice the new order.
        emit order->activated(1);
    });
    EXPECT_TRUE(world.window().perform("showFileSortPanel:"));
    // The list stood at a, b, c after the ascending sort, so the reversed order can only come from
    // the sheet.
    ASSERT_TRUE(pumpUntil([&] { return names() == "c.jpg b.jpg a.jpg"; }));
    EXPECT_EQ(FileBrowserDefaultsKeys::lastFileSort().read().order, MetadataFileListSort::SortOrder::descending);

    // The select sheet: the files named "b", remembered for the next opening.
    ModalScript::current().sheet(1, [](QWidget& sheet) {
        const auto fields = sheet.findChildren<QLineEdit*>();
        ASSERT_FALSE(fields.isEmpty());
        QLineEdit* name = fields.front();
        testsupport::retype(*name, "b");
        press(sheet, "FileFilterOptionsSelectButton");
    });
    EXPECT_TRUE(world.window().perform("showFileSelectPanel:"));
    // The sort sheet left the order c, b, a, which puts b.jpg at row 1. Neither of the other names
    // contains a "b".
    ASSERT_TRUE(pumpUntil([&] { return world.files().selection() == platform::IndexSet{1}; }));
    // This opening changes nothing: it only reads the field, which the sheet must have filled from
    // the filter used before.
    ModalScript::current().sheet(0, [](QWidget& sheet) {
        const auto fields = sheet.findChildren<QLineEdit*>();
        ASSERT_FALSE(fields.isEmpty());
        QLineEdit* name = fields.front();
        EXPECT_EQ(name->text(), "b") << "the last filter";
    });
    world.window().showFileSelectPanel();
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
}

TEST(WindowActionsFiles, AFolderItemHasSettingsWhateverItsNameAndAFileWithoutExtensionIsHandedOver) {
    // Declared before the world, so it is destroyed after it and the renamer stays installed for
    // as long as the window exists.
    const actionstest::InstalledWrenlow wrenlow;
    ActionsWorld world;
    // The two names mislead on purpose: the folder seems to have the extension "2023" and the file
    // README has none. Telling files from folders by extension would get both wrong.
    const auto trip = world.folder() / "Trip.2023";
    editortest::makeJpeg(trip / "one.jpg");
    const auto readme = world.folder() / "README";
    { std::ofstream(readme) << "notes"; }
    // Appended in this order, the folder is row 0 and README row 1 in the selections below.
    world.files().appendFiles({editortest::emptyFile(trip), editortest::emptyFile(readme)});
    world.files().setSelection({0});
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    EXPECT_TRUE(world.validates("showFolderSettingsPanel:"));
    EXPECT_FALSE(world.validates("exportFilesToPhotosApp:"));
    ModalScript::current().sheet(1, [](QWidget& sheet) {
        auto* recurse = sheet.findChild<QCheckBox*>();
        ASSERT_TRUE(recurse);
        recurse->setChecked(true);
        press(sheet, "FolderSettingsApplyButton");
    });
    world.window().showFolderSettingsPanel();
    // Settings have to reach the editor that the list already holds: the pointer is taken once and
    // its flag read again on each pass of the wait.
    const auto editor = std::dynamic_pointer_cast<ETTagEditor>(world.files().files()[0]->editor());
    ASSERT_TRUE(pumpUntil([&] { return editor->recurseSubfolders(); }));

    world.files().setSelection({1});
    EXPECT_FALSE(world.validates("showFolderSettingsPanel:"));
    EXPECT_TRUE(world.validates("exportFilesToPhotosApp:")) << "a file without extension is a file";
    EXPECT_TRUE(world.validates("transferFilesToWrenlow:"));
}

// Rename with Wrenlow does something only with the renamer installed: without it the command is disabled, and it
// follows an edition installed or removed while the window is open.
TEST(WindowActionsFiles, RenameWithWrenlowIsEnabledOnlyWhileTheRenamerIsInstalled) {
    testsupport::TempDir empty;
    // An empty data folder hides a renamer installed there for the user who runs the tests. It is
    // set before the window is created, and the folder is declared first so that it outlives the
    // variable pointing to it.
    const testsupport::ScopedEnvironment dataHome("XDG_DATA_HOME", empty.path().c_str());
    ActionsWorld world;
    ASSERT_TRUE(world.editor().openJpegs({"one.jpg"}));
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    EXPECT_FALSE(world.window().wrenlowApplicationURL());
    EXPECT_FALSE(world.validates("transferFilesToWrenlow:")) << "not installed";
    EXPECT_TRUE(world.validates("exportFilesToPhotosApp:")) << "the selection is one the renamer would take";
    {
        // Installed only until the end of this block. The window stays open throughout, so the
        // command must look for the renamer at each validation and not keep an earlier answer.
        const actionstest::InstalledWrenlow wrenlow;
        EXPECT_TRUE(world.validates("transferFilesToWrenlow:")) << "installed";
    }
    EXPECT_FALSE(world.validates("transferFilesToWrenlow:")) << "removed again";
}

TEST(WindowActionsFiles, ExportingToPhotosShowsTheErrorOfAnAbsentLibraryAndKeepsTheFiles) {
    ActionsWorld world;
    ASSERT_TRUE(world.editor().openJpegs({"one.jpg"}));
    // The spy has to exist before the action, as it collects the export tasks from which the
    // settings and errors are read below.
    editortest::TaskSpy<FileExportToPhotosTask> spy;
    // Two alerts in the order they come: the question about unsaved edits, confirmed here, then
    // the error of the task. Once the script is empty, the export has therefore run and failed.
    ModalScript::current()
        .alert(Alert::firstButtonResponse, TL("ExportingUnsavedFilesMessageText"))
        .alert(Alert::firstButtonResponse, TL("TaskErrorAlertMessageText"));
    editHeadline(world.files().files()[0]->editor(), "Edited");
    EXPECT_TRUE(world.window().perform("exportFilesToPhotosApp:"));
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    ASSERT_EQ(spy.tasks.size(), 1u);
    // The task is given the path of the file in the world's folder, not that of a copy.
    EXPECT_EQ(spy.tasks[0]->settings().urls, (std::vector{world.folder() / "one.jpg"}));
    ASSERT_EQ(spy.tasks[0]->errors().size(), 1u);
    EXPECT_EQ(world.files().files().size(), 1u);
    EXPECT_TRUE(world.files().files()[0]->editor()->isEdited()) << "the edits stay";
}

TEST(WindowActionsFiles, ReReadingKeepsTheFilesPlaceAndRestoringDropsTheEdits) {
    ActionsWorld world;
    ASSERT_TRUE(world.editor().openJpegs({"a.jpg", "b.jpg"}, {"-IPTC:Headline=Old"}));
    // Kept from before the reload, so that the last check can compare the very object in the list
    // and not just its name.
    const auto second = world.files().files()[1];
    world.files().setSelection({1});
    editHeadline(second->editor(), "New");
    // Restoring must bring back "Old", the headline the file was opened with, and clear the edited
    // state.
    EXPECT_TRUE(world.window().perform("restoreSelectedFiles:"));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_FALSE(second->editor()->isEdited());
    EXPECT_EQ(second->editor()->currentValue(headline), "Old");

    // Changes the file on disk without the editor knowing, so "Outside" can appear in the editor
    // only if the file is really read again.
    testsupport::exiftool({"-IPTC:Headline=Outside", "-overwrite_original", (world.folder() / "b.jpg").string()});
    // Created after the files were opened, so their own import is not counted and the one task
    // expected is that of the reload.
    editortest::TaskSpy<ImportTagEditorsTask> spy;
    EXPECT_TRUE(world.window().perform("reloadSelectedFiles:"));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    ASSERT_EQ(spy.tasks.size(), 1u);
    // The import gets the existing editor as its source. This is how the reload refreshes the file
    // in place instead of adding a second one.
    EXPECT_EQ(spy.tasks[0]->settings().sourceEditors, (std::vector{second->editor()}));
    EXPECT_EQ(second->editor()->currentValue(headline), "Outside");
    EXPECT_EQ(world.files().files()[1], second) << "the file keeps its place";
}

} // namespace
