/*
 * Runs edits through a real editor window and checks the two places where a save shows: the
 * editors in memory, which hold pending changes, and the file on disk, read back with exiftool. An
 * edit enters as an EditionTask on the shared task manager, and a save enters as a
 * SaveTagEditorsTask that a spy catches so its settings can be inspected. Both run asynchronously,
 * so the tests pump the event loop or wait for idle before they look at a result. Alerts are
 * answered by a script, which has to be filled before the step that raises them. The cases cover
 * plain saves, character sets, user settings, refusals, failing writes, files changed on disk, and
 * removal of edited files.
 */
#include "EditorWorld.hpp"
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/GateTask.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/Command.hpp"
#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QMainWindow>
#include <QPlainTextEdit>

namespace {

using editortest::EditorWorld;
using editortest::overlayText;
using testsupport::ModalScript;
using testsupport::pumpUntil;

const TagName headline("IPTC", "Headline");

using SaveSpy = editortest::TaskSpy<SaveTagEditorsTask>;

// Sets the headline of the selected files through an edition task, as the window's edit actions do.
void editSelectedHeadlines(EditorWindowController& window, const std::string& text) {
    // The edit is only queued here, and the wait below makes it visible to the caller. A failing
    // ASSERT leaves this helper alone, not the test that called it, so the test would go on
    // without its edit.
    TaskManager::shared().addTask(std::make_shared<EditionTask>(
        window.metadataFileList()->selectedEditors(),
        [text](const std::shared_ptr<TagEditor>& editor) { editor->setValue(text, headline); }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
}

// Asks exiftool rather than the window, so the result is what is on disk and not a value still
// held in memory. With -j the tool prints an array with one object per file, hence at(0), and -G1
// puts the group in the key. A missing tag comes back as an empty string, the same as an empty
// headline.
std::string storedHeadline(const std::filesystem::path& file) {
    const auto json = nlohmann::json::parse(testsupport::exiftool({"-j", "-G1", "-IPTC:Headline", file.string()}));
    const auto& tags = json.at(0);
    return tags.contains("IPTC:Headline") ? tags["IPTC:Headline"].get<std::string>() : std::string();
}

TEST(EditorSaving, AnEditedHeadlineIsWrittenBySavingAllAndTheFileIsNoLongerEdited) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg", "two.jpg"}));
    auto& window = *world.window();
    // Nothing is edited yet, so the action must be both disabled and refused when performed
    // anyway.
    EXPECT_FALSE(window.hasUnsavedChanges());
    EXPECT_FALSE(world.validates("saveAllEditedFiles:"));
    EXPECT_FALSE(window.perform("saveAllEditedFiles:"));

    // Index 1 is two.jpg. Leaving one.jpg untouched lets the checks below tell saving the edited
    // files from saving the listed ones.
    world.files().setSelection({1});
    editSelectedHeadlines(window, "Harbour at dawn");
    EXPECT_TRUE(window.hasUnsavedChanges());
    EXPECT_TRUE(world.validates("saveAllEditedFiles:"));
    EXPECT_TRUE(world.validates("saveSelectedFiles:"));
    EXPECT_FALSE(overlayText(window).size()) << "an edition shows no overlay";

    SaveSpy spy;
    EXPECT_TRUE(window.perform("saveAllEditedFiles:"));
    // The task reaches the spy through the event loop, so its settings are read only after this
    // wait. The ASSERT also guards the tasks[0] access.
    ASSERT_TRUE(pumpUntil([&] { return spy.tasks.size() == 1; }));
    ASSERT_EQ(spy.tasks[0]->settings().editors.size(), 1u) << "only the edited file is saved";
    EXPECT_EQ(spy.tasks[0]->settings().editors[0], world.files().files()[1]->editor());
    // The spy sees the task before its write is known to be done. Reading the files earlier could
    // find the old content.
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(storedHeadline(world.folder() / "two.jpg"), "Harbour at dawn");
    EXPECT_EQ(storedHeadline(world.folder() / "one.jpg"), "");
    EXPECT_FALSE(window.hasUnsavedChanges()) << "the written values became the original ones";
    EXPECT_FALSE(world.validates("saveAllEditedFiles:"));
    EXPECT_EQ(overlayText(window), TL("MessageOverlayTasksDone"));
    testsupport::Screenshot::write(*window.mainWindow(), "Editor-OverlayTasksDone");
}

// Latin 1 IPTC texts with no character set, as older cameras write them: a save that marks the block UTF-8 writes
// them again in UTF-8, and the window shows what every reader reads.
TEST(EditorSaving, AnIPTCEditLeavesTheBlocksOtherTextsReadingAsTheyDid) {
    // Declared before the world, so it is destroyed after it and the locale holds for the whole
    // life of the window.
    const testsupport::ScopedEnvironment locale("LC_ALL", "de_DE.UTF-8");
    EditorWorld world;
    // The charset option makes exiftool store the city in Latin 1, where the u with umlaut is the
    // single byte FC. In UTF-8 it is the two bytes C3 BC, so marking the block as UTF-8 without
    // converting the city would garble it.
    ASSERT_TRUE(world.openJpegs({"latin.jpg"}, {"-charset", "iptc=Latin", "-IPTC:City=Z\u00FCrich"}));
    auto& window = *world.window();
    const TagName city("IPTC", "City");
    world.files().setSelection({0});
    // Edits By-line and not City, so a change in the stored bytes of the city can come only from
    // the save itself.
    TaskManager::shared().addTask(std::make_shared<EditionTask>(
        window.metadataFileList()->selectedEditors(),
        [](const std::shared_ptr<TagEditor>& editor) { editor->setValue("J\u00F6rg", TagName("IPTC", "By-line")); }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_TRUE(window.perform("saveAllEditedFiles:"));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_FALSE(window.hasUnsavedChanges());

    const auto file = (world.folder() / "latin.jpg").string();
    // With -s3 the tool prints bare values, one per line, so a single string checks the marker,
    // the untouched text and the edited text together.
    EXPECT_EQ(testsupport::exiftool({"-s3", "-IPTC:CodedCharacterSet", "-IPTC:City", "-IPTC:By-line", file}),
              "UTF8\nZ\u00FCrich\nJ\u00F6rg\n");
    // Without the reload, the value below could be the one read before the save rather than the
    // one now in the file.
    EXPECT_TRUE(window.perform("reloadSelectedFiles:"));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(world.files().files()[0]->editor()->currentValue(city), "Z\u00FCrich");
}

TEST(EditorSaving, TheSaveTaskTakesTheWriteSettingsAndRawShowsDisableSaving) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    auto& window = *world.window();
    // No selection is set here: the edit and the save below both work on the file that opening
    // left selected.
    editSelectedHeadlines(window, "First");
    SaveSpy spy;
    window.saveSelectedFiles();
    ASSERT_TRUE(pumpUntil([&] { return spy.tasks.size() == 1; }));
    // Nothing has been written to the edition settings yet in this test, so these are the values a
    // save uses by default.
    const auto& defaults = spy.tasks[0]->settings();
    EXPECT_EQ(defaults.enableCorrection, true);
    EXPECT_EQ(defaults.forceIPTCUTF8, true);
    EXPECT_EQ(defaults.forceIPTCDigest, IPTCDigestUpdate::updateIfExists);
    EXPECT_EQ(defaults.ignoreMinorErrors, true);
    ASSERT_TRUE(testsupport::waitForTasksIdle());

    // Changed while the window is open and after its first save. The second save must pick them
    // up, which shows that the choices are read for each save and not kept from the start.
    UserDefaultsKeys::editionUserChoiceCorrections().write(CorrectionsEditionUserChoice::noCorrection);
    UserDefaultsKeys::editionUserChoiceIPTCCharSet().write(IPTCCharSetEditionUserChoice::none);
    UserDefaultsKeys::editionUserChoiceIPTCDigest().write(IPTCDigestUpdate::delete_);
    UserDefaultsKeys::editionUserChoiceErrorsBehavior().write(ErrorsBehaviorEditionUserChoice::stop);
    editSelectedHeadlines(window, "Second");
    window.switchToRawSection();
    EXPECT_FALSE(world.validates("saveSelectedFiles:")) << "the raw section edits nothing";
    EXPECT_FALSE(world.validates("saveAllEditedFiles:"));
    // Calls the method directly, past the disabled action, so the refusal has to come from the
    // method. Pumping events then gives a queued save the chance to appear, and the count must
    // stay at 1.
    window.saveAllEditedFiles();
    testsupport::pumpEvents();
    EXPECT_EQ(spy.tasks.size(), 1u);
    EXPECT_TRUE(window.hasUnsavedChanges()) << "whatever the section";

    window.switchToTagsSection();
    // Takes the editors as an argument instead of working them out from the selection or from the
    // pending edits, and must apply the same settings.
    window.saveFiles(world.files().selectedEditors());
    ASSERT_TRUE(pumpUntil([&] { return spy.tasks.size() == 2; }));
    const auto& chosen = spy.tasks[1]->settings();
    // The first two choices and the error behaviour become plain flags, for example stop gives
    // ignoreMinorErrors false, while the digest choice is passed on as it is.
    EXPECT_EQ(chosen.enableCorrection, false);
    EXPECT_EQ(chosen.forceIPTCUTF8, false);
    EXPECT_EQ(chosen.forceIPTCDigest, IPTCDigestUpdate::delete_);
    EXPECT_EQ(chosen.ignoreMinorErrors, false);
}

TEST(EditorSaving, ASaveAskedWhileAnEditionIsListedIsRefused) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    // This edit is finished before the gate is added, so there is something to save and the
    // refusal can come only from the task that is still listed.
    editSelectedHeadlines(*world.window(), "Edited");
    // The gate keeps an edition-priority task unfinished until open() is called, which holds
    // hasEditingTasks() true for as long as the test needs.
    const auto edition = testsupport::GateTask::make("Editing", AbstractTask::Priority::edition);
    TaskManager::shared().addTask(edition);
    ASSERT_TRUE(pumpUntil([] { return TaskManager::shared().hasEditingTasks(); }));
    SaveSpy spy;
    ModalScript::current().alert(Alert::firstButtonResponse, TL("CannotSaveWhileEditingMessageText"));
    world.window()->saveAllEditedFiles();
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    // Has to come before the wait for idle, since the gated task cannot finish while the gate is
    // shut. The spy is checked after idle, so a save that was merely postponed would be caught
    // too.
    edition->open();
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_TRUE(spy.tasks.empty());
    EXPECT_TRUE(world.window()->hasUnsavedChanges());
}

TEST(EditorSaving, AFileTheToolRefusesShowsTheAlertNamingItOrTheFailedOverlayWhenAlertsAreOff) {
    EditorWorld world;
    // The name says JPEG but the content is text, so the file can be listed and edited while the
    // write fails.
    const auto bad = world.folder().write("bad.jpg", "This is a text, not a picture.\n");
    ASSERT_TRUE(world.openAndWait({bad}, 1));
    auto& window = *world.window();
    editSelectedHeadlines(window, "Never written");

    std::string detail;
    // The callback runs while the alert is open and copies its detail text out. If the text field
    // is not found, detail stays empty and the wait below times out.
    ModalScript::current().alert(Alert::firstButtonResponse, TL("TaskErrorAlertMessageText"), [&](QWidget& shown) {
        testsupport::Screenshot::write(shown, "Editor-TaskErrorAlert");
        if (const auto* text = shown.findChild<QPlainTextEdit*>("TaskErrorAlertDetail"))
            detail = text->toPlainText().toStdString();
    });
    window.saveAllEditedFiles();
    ASSERT_TRUE(pumpUntil([&] { return !detail.empty(); }, std::chrono::seconds(60))) << "the alert is on as installed";
    EXPECT_NE(detail.find(bad.string()), std::string::npos) << detail;
    EXPECT_NE(overlayText(window), TL("MessageOverlayTasksFailed")) << "the alert says it";
    EXPECT_TRUE(window.hasUnsavedChanges()) << "a failed write leaves the edits pending";

    // The first failure left the edit pending, so the same save can be repeated. No alert is
    // scripted this time because only the overlay should report the failure.
    UserDefaultsKeys::editionUserErrorAlert().write(ErrorAlertEditionUserChoice::ignore);
    window.saveAllEditedFiles();
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(overlayText(window), TL("MessageOverlayTasksFailed")) << "Do not show: the overlay alone";
    testsupport::Screenshot::write(*window.mainWindow(), "Editor-OverlayTasksFailed");
    EXPECT_EQ(storedHeadline(bad), "");
}

// Another program changed the file after the window read it: the save names it, then the window asks; Save Anyway
// writes the edit over the file as it is now, Use the File's Version reads it again without the edit.
TEST(EditorSaving, AFileAnotherProgramChangedIsAskedAboutAfterTheErrors) {
    // Each round builds its own world and file, so the outcome of one answer cannot leak into the
    // other.
    for (const bool saveAnyway : {true, false}) {
        SCOPED_TRACE(saveAnyway ? "Save Anyway" : "Use the File's Version");
        EditorWorld world;
        ASSERT_TRUE(world.openJpegs({"changed.jpg"}));
        auto& window = *world.window();
        const auto file = world.folder() / "changed.jpg";
        world.files().setSelection({0});
        editSelectedHeadlines(window, "From the window");
        // Runs after the window has read the file and holds an edit, which is what makes the two
        // versions conflict. It touches the title and not the headline, so both changes can be
        // told apart afterwards.
        testsupport::exiftool({"-q", "-overwrite_original", "-XMP-dc:Title=From another program", file.string()});

        // The script is in order: the error alert comes first, then the question. In the second
        // answer, firstButtonResponse + 1 stands for the second button.
        ModalScript::current()
            .alert(Alert::firstButtonResponse, "another program changed the file after it was read")
            .alert(saveAnyway ? Alert::firstButtonResponse : Alert::firstButtonResponse + 1,
                   TL("FileChangedSinceReadMessageText", "changed.jpg"),
                   [](QWidget& shown) { testsupport::Screenshot::write(shown, "Editor-FileChangedSinceRead"); });
        window.saveAllEditedFiles();
        // Answering the question starts more work, a write or a new read, so the test waits for
        // the alerts and then for the tasks.
        ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }, std::chrono::seconds(60)));
        ASSERT_TRUE(testsupport::waitForTasksIdle());
        // The other program's title survives either answer. Only the headline differs: kept with
        // Save Anyway, gone with the file's version. In both cases no edit is left pending.
        EXPECT_EQ(testsupport::exiftool({"-s3", "-XMP-dc:Title", file.string()}), "From another program\n");
        EXPECT_EQ(storedHeadline(file), saveAnyway ? "From the window" : "");
        EXPECT_FALSE(window.hasUnsavedChanges());
        EXPECT_EQ(world.files().files()[0]->editor()->currentValue(TagName("XMP", "Title")),
                  std::optional<std::string>("From another program"));
    }
}

TEST(EditorSaving, RemovingEditedFilesAsksOnceAndHandsOnTheFilesStillListed) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"a.jpg", "b.jpg", "c.jpg"}));
    auto& window = *world.window();
    world.files().setSelection({2});
    editSelectedHeadlines(window, "Only the third");
    // A copy of the list, so it still holds all three files after one is removed below.
    const auto files = world.files().files();

    // The optional tells "not called yet" from "called with false", which a plain bool could not.
    std::optional<std::pair<bool, MetadataFileList::Files>> answer;
    const auto record = [&](bool confirmed, const MetadataFileList::Files& still) { answer.emplace(confirmed, still); };
    window.confirmUnsavedFiles({files[0], files[1]}, EditorWindowController::UnsavedFilesAlert::removing, record);
    ASSERT_TRUE(answer) << "no edited file: confirmed at once, without a question";
    EXPECT_TRUE(answer->first);
    EXPECT_EQ(answer->second.size(), 2u);

    answer.reset();
    ModalScript::current().alert(Alert::firstButtonResponse, TL("RemovingUnsavedFilesMessageText"));
    window.confirmUnsavedFiles(files, EditorWindowController::UnsavedFilesAlert::removing, record);
    // Removes a.jpg after the question is asked and before the event loop delivers the answer. The
    // files handed on must therefore be worked out at answer time: a, b, c minus a gives b, c.
    world.files().removeFiles(MetadataFileList::Files{files[0]});
    ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->first);
    EXPECT_EQ(answer->second, (MetadataFileList::Files{files[1], files[2]}))
        << "the file removed meanwhile is left out";

    answer.reset();
    ModalScript::current().alert(Alert::firstButtonResponse + 1, TL("TransferingUnsavedFilesMessageText"));
    // The same files with the transferring reason bring up a different message, and the second
    // button is the one that cancels.
    window.confirmUnsavedFiles(files, EditorWindowController::UnsavedFilesAlert::transferring, record);
    ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->first) << "cancelled";
}

} // namespace
