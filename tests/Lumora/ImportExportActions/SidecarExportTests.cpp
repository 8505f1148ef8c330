/*
 * Runs the sidecar export actions through an editor window and checks both the queued task and the
 * files left on disk. Each test opens small JPEGs, scripts the answer to the folder panel and only
 * then performs the action, because the script has to be in place when the panel appears. The
 * spies are set up before the action too, so that they see its task. The first test also goes the
 * other way and imports a changed sidecar into its picture.
 */
#include "EditorWorld.hpp"
#include "ImportExportFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SyncSidecarFilesTask.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Support/Command.hpp"

#include <gtest/gtest.h>

#include <QFileDialog>

#include <algorithm>

namespace {

using editortest::EditorWorld;
using importexporttest::storedTag;
using importexporttest::title;
using testsupport::ModalScript;

// The names of the files of a folder with this extension, sorted.
std::vector<std::string> filesWithExtension(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == extension)
            names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted to be comparable with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Runs one export to its end, choosing the folder in the panel. The ASSERT macros need a function
// that returns nothing, hence the void.
void exportInto(EditorWorld& world, const Selector& action, const std::filesystem::path& folder) {
    std::string prompt;
    std::string opensIn;
    // The callback fills two local strings by reference while the panel is up, so they are
    // compared only after answerAll has dealt with the panel.
    ModalScript::current().openPanel({folder}, [&](QWidget& panel) {
        prompt = importexporttest::panelPrompt(panel);
        if (const auto* dialog = qobject_cast<QFileDialog*>(&panel))
            opensIn = dialog->directory().absolutePath().toStdString();
    });
    ASSERT_TRUE(world.window()->perform(action));
    ASSERT_TRUE(importexporttest::answerAll(*world.window()));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(prompt, TL("ExportPanelExportButtonTitle"));
    EXPECT_EQ(opensIn, world.folder().path().string()) << "the panel opens in the selected files' folder";
}

TEST(SidecarExport, XMPSidecarsWrittenBesideTheFilesAndEditedComeBackAsTheFilesOwnValues) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"a.jpg", "b.jpg", "c.jpg"}, {"-XMP:Title=Original"}));
    world.files().selectAllFiles();
    editortest::TaskSpy<ExportTagValuesTask> spy;
    exportInto(world, "exportTagsToXMPSidecar:", world.folder().path());
    // Three selected files still make a single task, which then writes one sidecar for each of
    // them.
    ASSERT_EQ(spy.tasks.size(), 1u);
    EXPECT_EQ(spy.tasks[0]->settings().sidecarType, "xmp");
    EXPECT_EQ(spy.tasks[0]->settings().destinationURL, world.folder().path());
    EXPECT_TRUE(spy.tasks[0]->errors().empty());
    EXPECT_EQ(filesWithExtension(world.folder().path(), ".xmp"), (std::vector<std::string>{"a.xmp", "b.xmp", "c.xmp"}));
    EXPECT_EQ(storedTag(world.folder() / "b.xmp", "XMP-dc:Title"), "Original");

    // The sidecar must differ from the picture, which still holds Original, or the import below
    // could not be seen to change anything.
    testsupport::exiftool({"-overwrite_original", "-XMP:Title=From the sidecar", (world.folder() / "b.xmp").string()});
    // Row 1 is b.jpg. Its editor is fetched before the import so that the last checks show the
    // same object picking up the new value.
    world.files().setSelection({1});
    const auto editor = world.files().selectedEditors().front();
    editortest::TaskSpy<SyncSidecarFilesTask> sync;
    // The test runs as root, who may write anywhere: the folder is writable, no panel.
    ASSERT_TRUE(world.window()->perform("importXMPSidecar:"));
    // The task has to be queued before the idle wait starts, since a wait begun earlier could end
    // with nothing to wait for.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sync.tasks.size() == 1; }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_TRUE(sync.tasks[0]->errors().empty());
    EXPECT_EQ(storedTag(world.folder() / "b.jpg", "XMP-dc:Title"), "From the sidecar");
    EXPECT_EQ(storedTag(world.folder() / "a.jpg", "XMP-dc:Title"), "Original") << "only the selected file";
    EXPECT_EQ(editor->originalValue(title), "From the sidecar") << "the file was read again";
    EXPECT_FALSE(editor->isEdited()) << "the file's own value, not an edit";
}

TEST(SidecarExport, CSVSidecarsAreNamedAfterTheirFiles) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"first.jpg", "second.jpg", "third.jpg"}, {"-XMP:Title=Tiny"}));
    world.files().selectAllFiles();
    // The destination is not the pictures' folder here, while exportInto still expects the panel
    // to open in the latter.
    testsupport::TempDir out;
    exportInto(world, "exportTagsToCSVSidecar:", out.path());
    EXPECT_EQ(filesWithExtension(out.path(), ".csv"),
              (std::vector<std::string>{"first.csv", "second.csv", "third.csv"}));
    EXPECT_NE(testsupport::readFile(out / "second.csv").find("Tiny"), std::string::npos);
}

TEST(SidecarExport, ACancelledFolderPanelWritesNothing) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"a.jpg"}));
    editortest::TaskSpy<ExportTagValuesTask> spy;
    ModalScript::current().cancelPanel();
    ASSERT_TRUE(world.window()->perform("exportTagsToJSONSidecar:"));
    ASSERT_TRUE(importexporttest::answerAll(*world.window()));
    // Gives a task that would be queued late the chance to arrive before the spy is found empty.
    testsupport::pumpEvents();
    EXPECT_TRUE(spy.tasks.empty());
}

} // namespace
