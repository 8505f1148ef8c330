/*
 * Fixes when the import and export actions are enabled, and checks that they have no effect when
 * called regardless in the raw section. The first test takes one window through a series of states
 * and compares the validation of each listed selector with a table. The second calls the window's
 * methods directly, then goes through the selectors, and counts the tasks added meanwhile. A new
 * selector is covered only once it stands in the matching list.
 */
#include "EditorWorld.hpp"

#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

namespace {

using editortest::EditorWorld;

// These act on the selection, so they need at least one selected file. The second test also goes
// through this list with perform.
const std::vector<std::string> selectedFilesActions{
    "importTagsWithFastOptions:", "importTagsWithTagOptions:", "importTagsWithStreamOptions:",
    "exportTagsToEXIFSidecar:",   "exportTagsToMIESidecar:",   "exportTagsToEXVSidecar:",
    "exportTagsToICCSidecar:",    "exportTagsToVRDSidecar:",   "exportTagsToXMPSidecar:",
    "exportTagsToCSVSidecar:",    "exportTagsToJSONSidecar:",  "importEXIFSidecar:",
    "importMIESidecar:",          "importEXVSidecar:",         "importICCSidecar:",
    "importVRDSidecar:",          "importXMPSidecar:",         "importCopiesSidecar:",
    "exportEXIFSidecar:",         "exportMIESidecar:",         "exportEXVSidecar:",
    "exportICCSidecar:",          "exportVRDSidecar:",         "exportXMPSidecar:"};
// These need an open file but no selection.
const std::vector<std::string> tableActions{
    "importCSVTable:", "exportCSVTableWithAllTags:", "exportCSVTableWithSection:", "exportCSVTableWithOptions:"};

TEST(ImportExportValidation, TheSelectedFilesActionsWantASelectionAndTheTablesAFileAndNeitherTheRawSection) {
    EditorWorld world;
    auto& window = *world.window();
    // The cases run in order on the same window, and each arrange starts from what the previous
    // one left. The files opened in the second case are the ones deselected in the third, so the
    // entries cannot be reordered freely.
    const struct {
        const char* name;
        std::function<void()> arrange;
        bool selectedFiles;
        bool tables;
    } cases[] = {
        {"no file", [] {}, false, false},
        {"one file selected, tags section",
         [&] {
             ASSERT_TRUE(world.openJpegs({"one.jpg", "two.jpg"}));
             window.switchToTagsSection();
         },
         true, true},
        {"files, none selected", [&] { world.files().deselectAllFiles(); }, false, true},
        {"the raw section",
         [&] {
             // Everything is selected again, so that the raw section alone accounts for the
             // disabled actions.
             world.files().selectAllFiles();
             window.switchToRawSection();
         },
         false, false},
        {"the preview section", [&] { window.switchToPreviewSection(); }, true, true},
    };
    for (const auto& each : cases) {
        each.arrange();
        for (const auto& action : selectedFilesActions)
            EXPECT_EQ(world.validates(action), each.selectedFiles) << each.name << ": " << action;
        for (const auto& action : tableActions)
            EXPECT_EQ(world.validates(action), each.tables) << each.name << ": " << action;
    }
}

TEST(ImportExportValidation, InvokedAnywayInTheRawSectionTheActionsShowNothingAndQueueNothing) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    auto& window = *world.window();
    window.switchToRawSection();
    // Counts added tasks of every type, so one zero at the end speaks for all the calls below.
    int added = 0;
    const auto subscription = platform::NotificationCenter::defaultCenter().subscribe(
        TaskManager::didAddTaskNotification(), nullptr, [&](const platform::Notification&) { ++added; });
    // A panel shown here would fail the test as unexpected.
    window.importTagsWithFastOptions();
    window.importTagsWithTagOptions();
    window.importTagsWithStreamOptions();
    window.exportTagsToSidecar("xmp");
    window.importSidecar("xmp");
    window.exportSidecar("xmp");
    window.chooseCopiesFolder();
    window.importCSVTable();
    window.exportCSVTableWithAllTags();
    window.exportCSVTableWithSection(nullptr);
    window.exportCSVTableWithOptions();
    // The calls above went straight to the methods; here perform must itself report the refusal.
    for (const auto& action : selectedFilesActions)
        EXPECT_FALSE(window.perform(action)) << action;
    // Lets anything that was put off to the event loop run before the count is read.
    testsupport::pumpEvents();
    EXPECT_EQ(added, 0);
}

} // namespace
