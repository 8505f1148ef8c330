/*
 * Runs the GPX import and export commands on folders listed in the window and checks the files
 * written, the alerts shown and the values the editors hold. An import test writes a track of one
 * fix, makes photos whose dates fall on or off that instant, selects the folder, scripts the open
 * panel and performs the command. The work goes on in tasks after the command returns, so results
 * are read only after pumping events until a condition holds or the tasks are idle. Tests whose
 * outcome hangs on local time set TZ before the world is opened.
 */
#include "LocationFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FolderExportGeotagTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FolderImportGeotagTask.hpp"
#include "FileFixtures.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/Command.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QPlainTextEdit>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using actionstest::ActionsWorld;

// A file that cannot be opened yields an empty string, so a missing export shows up as a failed
// search for its coordinates.
std::string contents(const std::filesystem::path& path) {
    std::ifstream stream(path);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// A track of one fix, at 43.25 N, 5.375 E on 2026-07-01 at 10:00 UTC.
std::filesystem::path oneFixTrack(const testsupport::TempDir& tracks) {
    // With a single fix the track starts and ends at the same instant, so a photo's distance from
    // the track is simply its distance from 10:00 UTC.
    return tracks.write("track.gpx", "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"lumora\" "
                                     "xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>"
                                     "<trkpt lat=\"43.25\" lon=\"5.375\"><time>2026-07-01T10:00:00Z</time>"
                                     "</trkpt></trkseg></trk></gpx>\n");
}

// Lists the folders in the window (which takes what the import task reads) and selects them all.
void openFolders(ActionsWorld& world, const std::vector<std::filesystem::path>& folders) {
    editortest::importFiles(folders);
    // Counts on an empty window: the list is complete once it is as long as the folders asked for.
    // The wait comes before the selection, which can take in only what is already listed. The
    // helper returns void because ASSERT_TRUE is allowed only in such functions.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return world.files().files().size() == folders.size(); }));
    world.files().selectAllFiles();
    ASSERT_TRUE(world.waitForTable());
}

TEST(LocationGeotags, AFolderIsGeotaggedFromATrackWithTheDefaultOffset) {
    // The photo's date carries no zone, so the zone of the environment decides which instant it
    // stands for. Paris is two hours ahead of UTC in July, which puts 12:00 on the fix at 10:00Z.
    const testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
    ActionsWorld world;
    testsupport::TempDir tracks;
    // One fix, at the instant of the photo's local time.
    const auto track = oneFixTrack(tracks);
    const auto photos = world.folder() / "photos";
    const auto photo = editortest::makeJpeg(photos / "noon.jpg", {"-DateTimeOriginal=2026:07:01 12:00:00"});
    openFolders(world, {photos});
    // The spy has to exist before the command is performed, as the settings and errors below are
    // read from the task it catches.
    editortest::TaskSpy<FolderImportGeotagTask> spy;
    std::filesystem::path shownFolder;
    testsupport::ModalScript::current().openPanel({track}, [&](QWidget& panel) {
        // The panel opens in the folder; it then lists the track's folder before the script chooses in it, as a
        // user would see it.
        auto& dialog = static_cast<QFileDialog&>(panel);
        // Noted before the script moves the dialog elsewhere; read afterwards it would be the
        // track's folder.
        shownFolder = dialog.directory().absolutePath().toStdString();
        dialog.setDirectory(QString::fromStdString(track.parent_path().string()));
        dialog.selectFile(QString::fromStdString(track.string()));
        // Lets the dialog take in the new folder and selection before it is resized and captured.
        testsupport::pumpEvents();
        panel.resize(900, 560);
        testsupport::Screenshot::write(panel, "geotag-import-panel");
    });
    ASSERT_TRUE(world.window().perform("importGeotags:"));
    // First the task has to appear, then the tasks have to run dry: waiting for idleness alone
    // could succeed before the import has been queued.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !spy.tasks.empty(); }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    ASSERT_EQ(spy.tasks.size(), 1u);
    // Compared as file system entries and not as text, so a symbolic link or another spelling of
    // the same folder does not matter.
    EXPECT_TRUE(std::filesystem::equivalent(shownFolder, photos)) << shownFolder;
    EXPECT_EQ(spy.tasks[0]->settings().geoSyncString, "00:00:00");
    EXPECT_EQ(spy.tasks[0]->settings().ignoreMinorErrors, true);
    // Reports each task error in its own words, which tells more than a missing coordinate would.
    for (const auto& error : spy.tasks[0]->errors())
        ADD_FAILURE() << AbstractTask::localizedDescription(error);
    EXPECT_EQ(testsupport::exiftool({"-s3", "-n", "-GPSLatitude", "-GPSLongitude", photo.string()}), "43.25\n5.375\n")
        << "12:00 in Paris in July is 10:00Z";
}

TEST(LocationGeotags, APartialGeotagIsInformationWithItsCountAndTheSkipsByReason) {
    const testsupport::ScopedEnvironment zone{"TZ", "UTC"};
    ActionsWorld world;
    testsupport::TempDir tracks;
    const auto track = oneFixTrack(tracks);
    const auto photos = world.folder() / "photos";
    // One photo for each outcome: 10:00 is on the fix, 06:00 is 4 h before it, 10:00 two days
    // later is 2 days after it, and the last has no date at all. One placed and three skipped
    // gives the "3 notes" of the alert.
    editortest::makeJpeg(photos / "placed.jpg", {"-DateTimeOriginal=2026:07:01 10:00:00"});
    const auto early = editortest::makeJpeg(photos / "early.jpg", {"-DateTimeOriginal=2026:07:01 06:00:00"});
    const auto late = editortest::makeJpeg(photos / "late.jpg", {"-DateTimeOriginal=2026:07:03 10:00:00"});
    const auto undated = editortest::makeJpeg(photos / "undated.jpg", {});
    openFolders(world, {photos});
    std::string detail;
    testsupport::ModalScript::current().openPanel({track}).alert(1000, "3 notes, listed below:", [&](QWidget& alert) {
        // If the detail field is not found, detail stays empty and the comparison below fails.
        if (const auto* text = alert.findChild<QPlainTextEdit*>("TaskErrorAlertDetail"))
            detail = text->toPlainText().toStdString();
        alert.resize(alert.sizeHint().width() + 220, alert.sizeHint().height());
        testsupport::Screenshot::write(alert, "geotag-partial-alert");
    });
    ASSERT_TRUE(world.window().perform("importGeotags:"));
    // Both scripted dialogs must have been answered before detail is read, since the alert's
    // callback is what fills it.
    ASSERT_TRUE(testsupport::pumpUntil([] { return testsupport::ModalScript::current().remaining() == 0; },
                                       std::chrono::seconds(60)));
    // The whole text is compared, so the order of the notes counts as well as the rounding of the
    // times, the tag that gave the date and the path.
    EXPECT_EQ(detail,
              "File is not geotagged: taken 4 h before the track starts (EXIF:ExifIFD:DateTimeOriginal 2026:07:01 "
              "06:00:00) - " +
                  early.string() +
                  "\nFile is not geotagged: taken 2 days after the track ends (EXIF:ExifIFD:DateTimeOriginal "
                  "2026:07:03 10:00:00) - " +
                  late.string() + "\nFile is not geotagged: no date - " + undated.string());
    EXPECT_EQ(actionstest::storedValue(photos / "placed.jpg", "GPSLatitude"), "43.25");
}

TEST(LocationGeotags, TheFilesOfAGeotaggedFolderShowTheirPositionsAtOnce) {
    const testsupport::ScopedEnvironment zone{"TZ", "UTC"};
    ActionsWorld world;
    testsupport::TempDir tracks;
    const auto track = oneFixTrack(tracks);
    const auto photos = world.folder() / "photos";
    // All three photos bear the instant of the fix, so whether one is placed depends on its folder
    // and not on its date.
    const auto edited = editortest::makeJpeg(photos / "edited.jpg", {"-DateTimeOriginal=2026:07:01 10:00:00"});
    const auto plain = editortest::makeJpeg(photos / "plain.jpg", {"-DateTimeOriginal=2026:07:01 10:00:00"});
    const auto elsewhere =
        editortest::makeJpeg(world.folder() / "other" / "elsewhere.jpg", {"-DateTimeOriginal=2026:07:01 10:00:00"});
    // The folder item beside its own files, listed through a path with "..", and a file of another folder.
    editortest::importFiles({photos, photos / ".." / "photos" / "edited.jpg", plain, elsewhere});
    // One folder item and three files.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return world.files().files().size() == 4; }));
    std::shared_ptr<TagEditor> folder;
    std::map<std::string, std::shared_ptr<TagEditor>> files;
    std::size_t folderIndex = 0;
    // The order of the list is not assumed: the folder is told apart by its editor, and the files
    // are looked up by name.
    for (std::size_t index = 0; index < world.files().files().size(); ++index) {
        const auto& editor = world.files().files()[index]->editor();
        if (editor->isFolder()) {
            folder = editor;
            folderIndex = index;
        } else {
            files[editor->source().url().filename().string()] = editor;
        }
    }
    ASSERT_TRUE(folder);
    // The map is keyed by file name, so three entries also show that no two listed files share
    // one.
    ASSERT_EQ(files.size(), 3u);
    // An edit left unsaved before the import, to show that taking in the new positions does not
    // discard it.
    setValue({files["edited.jpg"]}, std::string("Marseille"), TagName("IPTC", "City"));

    world.files().setSelection({folderIndex});
    ASSERT_TRUE(world.waitForTable());
    testsupport::ModalScript::current().openPanel({track});
    ASSERT_TRUE(world.window().perform("importGeotags:"));
    const TagName latitude("EXIF", "GPSLatitude");
    // Waits on what the editors hold, not on the disk. The disk value goes into the failure
    // message, which tells a file that was never written from one the window did not read again.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return files["edited.jpg"]->currentValue(latitude).value_or("") != "" &&
               files["plain.jpg"]->currentValue(latitude).value_or("") != "";
    })) << "the files on disk hold GPS: "
        << actionstest::storedValue(plain, "GPSLatitude");
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(files["edited.jpg"]->currentValue(TagName("IPTC", "City")), "Marseille") << "the edit is kept";
    // The city is still unsaved, so this file stays edited. The other has only a position that is
    // already on disk, which must not count as an edit.
    EXPECT_TRUE(files["edited.jpg"]->isEdited());
    EXPECT_FALSE(files["plain.jpg"]->isEdited());
    EXPECT_EQ(files["elsewhere.jpg"]->currentValue(latitude).value_or(""), "")
        << "a file of another folder is not geotagged";

    // Clear Location is offered on the files at once.
    world.files().setSelection({folderIndex == 0 ? std::size_t{1} : std::size_t{0}});
    ASSERT_TRUE(world.waitForTable());
    EXPECT_TRUE(world.validates("clearLocation:"));
}

// A file the window lists with its dates shifted and not saved yet is placed by the dates the window shows; the
// shift stays an edit, the dates saved in the file as they were.
TEST(LocationGeotags, AFileWhoseDatesAreShiftedButNotSavedIsPlacedByTheShiftedDates) {
    const testsupport::ScopedEnvironment zone{"TZ", "UTC"};
    ActionsWorld world;
    testsupport::TempDir tracks;
    const auto track = oneFixTrack(tracks); // 10:00 UTC
    const auto photos = world.folder() / "photos";
    const auto photo = editortest::makeJpeg(photos / "early.jpg", {"-DateTimeOriginal=2026:07:01 08:00:00"});
    editortest::importFiles({photos, photo});
    ASSERT_TRUE(testsupport::pumpUntil([&] { return world.files().files().size() == 2; }));
    const auto& listed = world.files().files();
    // With two items listed, the folder is at 0 or 1 and the file at the other index: 1 - 0 is 1
    // and 1 - 1 is 0.
    const std::size_t folderIndex = listed[0]->editor()->isFolder() ? 0 : 1;
    const auto file = listed[1 - folderIndex]->editor();
    DateValues hours;
    hours.hour = 2;
    // The shift is queued as an edition task. The lambda holds its own copies of the editor
    // pointer and of the hours, so it does not depend on these locals when it runs.
    EditionTask::queue([file, hours] { editDate(*file, DateEdition::shift(hours), file->currentTagNames()); });
    ASSERT_TRUE(world.settle());
    const TagName taken("EXIF", "DateTimeOriginal");
    // 08:00 plus two hours is 10:00, the instant of the fix. The rest of the test means nothing
    // without this, hence an ASSERT.
    ASSERT_EQ(file->currentValue(taken), "2026:07:01 10:00:00");

    world.files().setSelection({folderIndex});
    ASSERT_TRUE(world.waitForTable());
    testsupport::ModalScript::current().openPanel({track});
    ASSERT_TRUE(world.window().perform("importGeotags:"));
    const TagName latitude("EXIF", "GPSLatitude");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return file->currentValue(latitude).value_or("") != ""; }))
        << "not placed by its saved date, two hours before the track";
    ASSERT_TRUE(world.settle());
    // The position is written to the file at once, while the shift stays in the editor: the disk
    // still says 08:00 and the window 10:00.
    EXPECT_EQ(actionstest::storedValue(photo, "GPSLatitude"), "43.25");
    EXPECT_EQ(actionstest::storedValue(photo, "DateTimeOriginal"), "2026:07:01 08:00:00");
    EXPECT_EQ(file->currentValue(taken), "2026:07:01 10:00:00");
    EXPECT_TRUE(file->isValueEdited(taken)) << "the shift is saved by a save";
}

TEST(LocationGeotags, EachFolderIsExportedToAFileOfItsOwn) {
    ActionsWorld world;
    testsupport::TempDir out;
    // The two photos share no coordinate, so a number found in the wrong export gives away a
    // mix-up of the folders.
    editortest::makeJpeg(world.folder() / "A" / "a.jpg",
                         {"-GPSLatitude=45.25", "-GPSLatitudeRef=N", "-GPSLongitude=6.25", "-GPSLongitudeRef=E",
                          "-DateTimeOriginal=2026:07:01 12:00:00"});
    editortest::makeJpeg(world.folder() / "B" / "b.jpg",
                         {"-GPSLatitude=12.75", "-GPSLatitudeRef=N", "-GPSLongitude=3.75", "-GPSLongitudeRef=E",
                          "-DateTimeOriginal=2026:07:02 12:00:00"});
    openFolders(world, {world.folder() / "A", world.folder() / "B"});
    editortest::TaskSpy<FolderExportGeotagTask> spy;
    std::filesystem::path shownFolder;
    // One name is chosen for two folders. The folder's name goes before the extension, so
    // geotags.gpx becomes geotags-A.gpx and geotags-B.gpx, and nothing is written under the chosen
    // name itself.
    testsupport::ModalScript::current().savePanel(out / "geotags.gpx", [&](QWidget& panel) {
        shownFolder = static_cast<QFileDialog&>(panel).directory().absolutePath().toStdString();
    });
    ASSERT_TRUE(world.window().perform("exportGPXGeotags:"));
    // One task runs for each folder. Both must have been seen before the wait for idleness, or the
    // second export could be missed.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return spy.tasks.size() == 2; }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    for (const auto& task : spy.tasks)
        for (const auto& error : task->errors())
            ADD_FAILURE() << AbstractTask::localizedDescription(error);
    // A and B lie side by side, and the panel opens in the folder that holds them both.
    EXPECT_TRUE(std::filesystem::equivalent(shownFolder, world.folder())) << "the folders' own: " << shownFolder;
    EXPECT_FALSE(std::filesystem::exists(out / "geotags.gpx"));
    const auto a = contents(out / "geotags-A.gpx");
    const auto b = contents(out / "geotags-B.gpx");
    // Each export is searched for its own latitude and for the other's, so a file holding both
    // folders' photos fails.
    EXPECT_NE(a.find("45.25"), std::string::npos) << a;
    EXPECT_EQ(a.find("12.75"), std::string::npos) << a;
    EXPECT_NE(b.find("12.75"), std::string::npos) << b;
    EXPECT_EQ(b.find("45.25"), std::string::npos) << b;
}

} // namespace
