/*
 * Checks how the sidecar import and export actions settle on a folder before they queue a
 * SyncSidecarFilesTask. FolderAccessAnswer dictates whether a folder counts as writable and
 * records which folders were asked about. If it is writable, the task is queued at once; if not, a
 * panel proposes the folder, and another choice beeps while a cancelled panel stays silent.
 * Importing copies takes another path, where the user picks the source folder and no access is
 * tested. The tests read the outcome from the task settings kept by the spy and from the beep
 * count.
 */
#include "EditorWorld.hpp"
#include "ImportExportFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SyncSidecarFilesTask.hpp"
#include "FileFixtures.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <gtest/gtest.h>

namespace {

using editortest::EditorWorld;
using importexporttest::BeepCounter;
using importexporttest::FolderAccessAnswer;
using importexporttest::storedTag;
using testsupport::ModalScript;
using testsupport::pumpUntil;

using SyncSpy = editortest::TaskSpy<SyncSidecarFilesTask>;

// One file with a title in each of two sibling folders, both selected.
class SidecarSync : public ::testing::Test {
protected:
    // The files lie in trip and home, so the only folder that covers both is the world folder
    // above them. A fatal failure here makes googletest skip the test body.
    void SetUp() override {
        ASSERT_TRUE(world.openAndWait({editortest::makeJpeg(world.folder() / "trip/a.jpg", {"-XMP:Title=a"}),
                                       editortest::makeJpeg(world.folder() / "home/b.jpg", {"-XMP:Title=b"})},
                                      2));
        world.files().selectAllFiles();
    }

    // Performs an action and answers whatever it shows. An expected panel must be scripted before
    // the call; the final pump lets events left behind by the answers run before the caller counts
    // tasks and beeps.
    void perform(const Selector& action) {
        ASSERT_TRUE(world.window()->perform(action));
        ASSERT_TRUE(importexporttest::answerAll(*world.window()));
        testsupport::pumpEvents();
    }

    // The world is declared first, so it is built before the spy and the beep counter and outlives
    // both. The two are in place before any test performs an action.
    EditorWorld world;
    SyncSpy spy;
    BeepCounter beeps;
};

TEST_F(SidecarSync, AnUnwritableFolderIsProposedAndOnlyThatFolderQueuesTheTask) {
    // The answer is fixed to unwritable, whatever rights the test process really has on the
    // temporary folder.
    FolderAccessAnswer access(false);
    std::filesystem::path proposed;
    std::string prompt;
    // The scripted answer is the very folder the panel should propose, so this choice counts as
    // the authorisation.
    ModalScript::current().openPanel({world.folder().path()}, [&](QWidget& panel) {
        proposed = importexporttest::panelDirectory(panel);
        prompt = importexporttest::panelPrompt(panel);
        testsupport::Screenshot::write(panel, "sidecar-authorise-dialog");
    });
    perform("exportXMPSidecar:");
    // Access is asked once, for the shared parent, and not once for trip and once for home.
    EXPECT_EQ(access.asked, std::vector<std::filesystem::path>{world.folder().path()});
    EXPECT_EQ(proposed, world.folder().path()) << "the parent of both folders";
    EXPECT_EQ(prompt, TL("SidecarPanelAuthorizeButtonTitle"));
    ASSERT_EQ(spy.tasks.size(), 1u);
    EXPECT_EQ(beeps.beeps, 0);
    const auto& settings = spy.tasks[0]->settings();
    EXPECT_EQ(settings.action, SyncSidecarFilesTask::Action::exportSidecar);
    EXPECT_EQ(settings.sidecarType, "xmp");
    // The authorised folder is not handed on as a sidecar folder; the sidecars still land beside
    // their pictures in trip and home.
    EXPECT_EQ(settings.sidecarFolderURL, std::nullopt);
    EXPECT_EQ(settings.editors, world.files().selectedEditors());
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_TRUE(spy.tasks[0]->errors().empty());
    // Named after the file, with the type's format as extension.
    EXPECT_TRUE(std::filesystem::exists(world.folder() / "trip/a.XMP"));
    EXPECT_TRUE(std::filesystem::exists(world.folder() / "home/b.XMP"));

    // The folder trip holds one of the selected files but is not the proposed folder itself, so
    // choosing it is refused with a beep.
    ModalScript::current().openPanel({world.folder() / "trip"});
    perform("importMIESidecar:");
    EXPECT_EQ(beeps.beeps, 1) << "a subfolder of the proposed one";
    ModalScript::current().cancelPanel();
    perform("importMIESidecar:");
    EXPECT_EQ(beeps.beeps, 1) << "cancelled: no sound";
    // The one task is the export from the start of the test, so this count covers both the refused
    // and the cancelled import.
    EXPECT_EQ(spy.tasks.size(), 1u) << "nothing more queued";
}

TEST_F(SidecarSync, AWritableFolderQueuesAtOnceWithTheWriteSettingsOfTheMomentItIsQueued) {
    FolderAccessAnswer access(true);
    perform("exportMIESidecar:");
    ASSERT_EQ(spy.tasks.size(), 1u) << "no panel";
    // No preference has been written yet, so these are the defaults: correction on, minor errors
    // ignored.
    const auto& defaults = spy.tasks[0]->settings();
    EXPECT_EQ(defaults.action, SyncSidecarFilesTask::Action::exportSidecar);
    EXPECT_EQ(defaults.sidecarType, "mie");
    EXPECT_EQ(defaults.enableCorrection, true);
    EXPECT_EQ(defaults.ignoreMinorErrors, true);
    // The export has to end before the import further down, which reads the MIE sidecars it wrote.
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_TRUE(spy.tasks[0]->errors().empty());

    // Changed between two actions: noCorrection must turn enableCorrection off and stop must turn
    // ignoreMinorErrors off, but only for the task queued next.
    UserDefaultsKeys::editionUserChoiceCorrections().write(CorrectionsEditionUserChoice::noCorrection);
    UserDefaultsKeys::editionUserChoiceErrorsBehavior().write(ErrorsBehaviorEditionUserChoice::stop);
    perform("importMIESidecar:");
    ASSERT_EQ(spy.tasks.size(), 2u);
    EXPECT_EQ(spy.tasks[1]->settings().action, SyncSidecarFilesTask::Action::importSidecar);
    EXPECT_EQ(spy.tasks[1]->settings().sidecarType, "mie");
    EXPECT_EQ(spy.tasks[1]->settings().enableCorrection, false);
    EXPECT_EQ(spy.tasks[1]->settings().ignoreMinorErrors, false);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_TRUE(spy.tasks[1]->errors().empty());
}

TEST_F(SidecarSync, TheSettingsAreReadWhenTheProposedFolderIsConfirmed) {
    FolderAccessAnswer access(false);
    // The callback runs with the panel open, after the action has begun and before the folder is
    // confirmed. Had the action read the preferences at its start, the task would carry the
    // defaults, true and true.
    ModalScript::current().openPanel({world.folder().path()}, [](QWidget&) {
        UserDefaultsKeys::editionUserChoiceCorrections().write(CorrectionsEditionUserChoice::noCorrection);
        UserDefaultsKeys::editionUserChoiceErrorsBehavior().write(ErrorsBehaviorEditionUserChoice::stop);
    });
    perform("exportXMPSidecar:");
    ASSERT_EQ(spy.tasks.size(), 1u);
    EXPECT_EQ(spy.tasks[0]->settings().enableCorrection, false);
    EXPECT_EQ(spy.tasks[0]->settings().ignoreMinorErrors, false);
}

TEST_F(SidecarSync, CopiesAreImportedFromTheChosenFolderWithoutAnyAuthorisation) {
    testsupport::TempDir copies;
    // The copy has the same file name as the selected picture but lies in another folder, so it is
    // found by its name in the chosen folder.
    editortest::makeJpeg(copies / "a.jpg", {"-XMP:Title=From the copy"});
    world.files().setSelection({0});
    // Makes sure that row 0 is the picture whose name the copy shares before anything is concluded
    // from the import.
    ASSERT_EQ(world.files().selectedEditors().front()->source().url().filename(), "a.jpg");
    // With this answer a test of the folder would bring up the authorisation panel, so an
    // untouched asked list shows that the step is skipped.
    FolderAccessAnswer access(false);
    std::string prompt;
    ModalScript::current().openPanel({copies.path()},
                                     [&](QWidget& panel) { prompt = importexporttest::panelPrompt(panel); });
    perform("importCopiesSidecar:");
    EXPECT_EQ(prompt, TL("SidecarPanelChooseButtonTitle"));
    EXPECT_TRUE(access.asked.empty()) << "no folder is tested";
    ASSERT_EQ(spy.tasks.size(), 1u);
    // The reverse of the typed actions: the chosen folder is passed on and the sidecar type stays
    // unset.
    EXPECT_EQ(spy.tasks[0]->settings().sidecarFolderURL, copies.path());
    EXPECT_EQ(spy.tasks[0]->settings().sidecarType, std::nullopt);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_TRUE(spy.tasks[0]->errors().empty());
    EXPECT_EQ(storedTag(world.folder() / "trip/a.jpg", "XMP-dc:Title"), "From the copy");
    // The editor must also have read the file again, so that the new title is its original value
    // and not a pending edit.
    EXPECT_EQ(world.files().files()[0]->editor()->originalValue(TagName("XMP", "Title")), "From the copy");
}

TEST(SidecarSyncFolders, AFolderIsItsOwnSidecarFolderAndAFileWithoutExtensionLiesInItsParent) {
    EditorWorld world;
    // The folder's name seems to end in an extension, .2023, while README has none. A rule that
    // told files from folders by extension would get both wrong.
    std::filesystem::create_directories(world.folder() / "Trip.2023");
    world.files().insertFiles(
        {editortest::emptyFile(world.folder() / "Trip.2023"),
         editortest::emptyFile(editortest::makeJpeg(world.folder() / "README", {"-XMP:Title=r"}))},
        0);
    world.window()->switchToTagsSection();
    FolderAccessAnswer access(true);
    // One item is selected at a time, so each export asks about one folder: Trip.2023 for itself,
    // then the world folder for README.
    for (const std::size_t index : {0, 1}) {
        world.files().setSelection({index});
        world.window()->exportSidecar("xmp");
    }
    EXPECT_EQ(access.asked, (std::vector<std::filesystem::path>{world.folder() / "Trip.2023", world.folder().path()}));
}

} // namespace
