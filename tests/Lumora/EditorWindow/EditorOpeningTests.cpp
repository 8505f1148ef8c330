/*
 * Checks how paths given to an editor window become entries of its file list: where they go, which
 * are left out, what is asked first and what is said about the rest. Paths come in through
 * openFiles, the open panel or the drop area, are queued as an import task and appear in the list
 * once it has run, so results are awaited by pumping. ImportSpy holds the import tasks queued
 * during its life, which shows their settings or that none was queued. Sheets, panels and alerts
 * need their answer in ModalScript before the call that opens them, and preferences are written
 * before the files are opened.
 */
#include "EditorWorld.hpp"
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorPlaceholderViewController.hpp"
#include "Lumora/EditorWindow/EditorSections.hpp"
#include "Lumora/EditorWindow/EditorWelcomeViewController.hpp"
#include "Lumora/Kestrel/Keychain/UserKeychain.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/SharedViews/DropFilesView.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>

#include <set>

namespace {

using editortest::EditorWorld;
using testsupport::ModalScript;
using testsupport::pumpUntil;
using Paths = std::vector<std::filesystem::path>;

using ImportSpy = editortest::TaskSpy<ImportTagEditorsTask>;

// File names in the list's own order with one blank between them, so that a whole list can be
// compared as one string.
std::string names(const MetadataFileList& list) {
    return editortest::names(list.files());
}

// A preview section with a file bar that took a drop at `pending`.
class DroppingSection : public EditorPlaceholderViewController {
public:
    explicit DroppingSection(const std::shared_ptr<EditorWindowController>& window)
        : EditorPlaceholderViewController(window, EditorContentSection::preview) {}
    std::optional<std::size_t> pending;
    // Hands the index out and empties it in one step, so a drop places one import. The next import
    // finds nothing here and goes to the end of the list.
    std::optional<std::size_t> takeDropFilesIndex() override { return std::exchange(pending, std::nullopt); }
};

TEST(EditorOpening, ImportedFilesGoWhereTheyWereDroppedOrAtTheEnd) {
    // Registered before the window shows its first file, since the preview section is then made by
    // this factory and the cast below relies on its type.
    EditorSections::registerFactory(EditorContentSection::preview,
                                    [](const std::shared_ptr<EditorWindowController>& window) {
                                        return EditorViewController::make<DroppingSection>(window);
                                    });
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"f0.jpg", "f1.jpg", "f2.jpg", "f3.jpg", "f4.jpg"}));
    auto* section = dynamic_cast<DroppingSection*>(world.window()->editorViewController());
    ASSERT_TRUE(section);

    // Index 3 lies between f2.jpg and f3.jpg. The two files are given as new2, new1 but listed as
    // new1, new2, at positions 3 and 4, and the selection moves to 3.
    section->pending = 3;
    ASSERT_TRUE(world.openJpegs({"new2.jpg", "new1.jpg"}));
    EXPECT_EQ(names(world.files()), "f0.jpg f1.jpg f2.jpg new1.jpg new2.jpg f3.jpg f4.jpg");
    EXPECT_EQ(world.files().selection(), platform::IndexSet{3}) << "the first inserted file";
    EXPECT_FALSE(section->pending) << "the drop index is taken";

    // The text after the last blank of the joined names is the name of the last file.
    ASSERT_TRUE(world.openJpegs({"later.jpg"}));
    EXPECT_EQ(names(world.files()).substr(names(world.files()).rfind(' ') + 1), "later.jpg") << "no drop: at the end";

    // Eight files are listed by now, so 40 is far outside. The index must be held to the list's
    // end: the file lands at position 8, which is also the selection.
    section->pending = 40;
    ASSERT_TRUE(world.openJpegs({"beyond.jpg"}));
    EXPECT_EQ(world.files().files().back()->filename(), "beyond.jpg") << "a drop index beyond the list: the end";
    EXPECT_EQ(world.files().selection(), platform::IndexSet{world.files().files().size() - 1});
}

TEST(EditorOpening, FoldersAskTheImportOptionsFirstAndOpenFilesAreLeftOut) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"open.jpg"}));
    const auto folder = world.folder() / "Trip";
    editortest::makeJpeg(folder / "inside.jpg");
    // Made after open.jpg has been opened, so that its import is not among the tasks counted
    // below.
    ImportSpy spy;

    // Answer 0 cancels the sheet with the folder options, answer 1 further down accepts it.
    ModalScript::current().sheet(0);
    world.window()->openFiles({world.folder() / "open.jpg", folder});
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    // The sheet has been answered at this point. The pump leaves time for an import that should
    // not come, or the check for no tasks would pass too early.
    testsupport::pumpEvents();
    EXPECT_TRUE(spy.tasks.empty()) << "a cancelled sheet opens nothing";

    // No answer is queued for these two calls. A file already listed and an empty list both leave
    // nothing to import, so no sheet may open.
    world.window()->openFiles({world.folder() / "open.jpg"});
    world.window()->openFiles({});
    testsupport::pumpEvents();
    EXPECT_TRUE(spy.tasks.empty()) << "only open files: nothing asked, nothing queued";

    // Two paths go in and one source comes out: the listed file is dropped before the task is
    // made, while the folder stays a source of its own and is not replaced by its content.
    ModalScript::current().sheet(1);
    world.window()->openFiles({world.folder() / "open.jpg", folder});
    ASSERT_TRUE(pumpUntil([&] { return world.files().files().size() == 2; }));
    ASSERT_EQ(spy.tasks.size(), 1u);
    ASSERT_EQ(spy.tasks[0]->settings().sources.size(), 1u) << "the open file is left out";
    EXPECT_EQ(spy.tasks[0]->settings().sources[0].url(), folder);
    EXPECT_TRUE(world.files().files()[1]->isFolderReference()) << "kept as one item: unfolding is off";
}

TEST(EditorOpening, TheImportTaskCarriesTheSettingsAndTheKeychainPassword) {
    EditorWorld world;
    ImportSpy spy;
    const auto picture = editortest::makeJpeg(world.folder() / "one.jpg");
    world.window()->openFiles({picture});
    // The spy sees the task when it is queued, so the settings can be checked before the import
    // has finished.
    ASSERT_TRUE(pumpUntil([&] { return spy.tasks.size() == 1; }));
    const auto& first = spy.tasks[0]->settings();
    EXPECT_EQ(first.ignoreMinorErrors, true) << "the errors setting's default is ignore";
    EXPECT_EQ(first.unfoldFolders, false);
    EXPECT_EQ(first.unfoldRecursively, false);
    EXPECT_FALSE(first.allowedTypes);
    EXPECT_TRUE(first.sourceEditors.empty()) << "an import of new files";
    EXPECT_FALSE(first.insertionIndex);
    ASSERT_EQ(first.sources.size(), 1u);
    EXPECT_FALSE(first.sources[0].password()) << "no password in the keychain";
    EXPECT_FALSE(first.sources[0].asset());
    ASSERT_TRUE(testsupport::waitForTasksIdle());

    // Password and preferences change between the two imports. The settings of the first task,
    // checked above, show the defaults; those of the second must show the new values.
    ASSERT_TRUE(UserKeychain::standard().write(UserKeychain::Key::filePassword(), "s3cret"));
    UserDefaultsKeys::editionUserChoiceErrorsBehavior().write(ErrorsBehaviorEditionUserChoice::stop);
    UserDefaultsKeys::useUnfoldFoldersImport().write(true);
    UserDefaultsKeys::useRecursiveUnfoldImport().write(true);
    // Neither name belongs to a media type, so no type is left over. That has to mean "no
    // restriction": an empty set of allowed types would shut out every file.
    UserDefaultsKeys::unfoldImportAllowedTypes().write(std::vector<std::string>{"nothing", "ZZZ"});
    world.window()->openFiles({editortest::makeJpeg(world.folder() / "two.jpg")});
    ASSERT_TRUE(pumpUntil([&] { return spy.tasks.size() == 2; }));
    const auto& second = spy.tasks[1]->settings();
    EXPECT_EQ(second.ignoreMinorErrors, false);
    EXPECT_EQ(second.unfoldFolders, true);
    EXPECT_EQ(second.unfoldRecursively, true);
    EXPECT_FALSE(second.allowedTypes) << "no name is a media type's: no restriction";
    EXPECT_EQ(second.sources[0].password(), "s3cret");
}

TEST(EditorOpening, TheWelcomeAreaTakesFoldersAndSupportedFiles) {
    EditorWorld world;
    // With no file listed the window shows the welcome area, which the cast relies on.
    auto* welcome = dynamic_cast<EditorWelcomeViewController*>(world.window()->editorViewController());
    ASSERT_TRUE(welcome);
    // The name looks like a file with the extension .2024. The folder is really created, because
    // the file system and not the name has to tell that it is one.
    const auto folder = world.folder() / "Folder.2024";
    std::filesystem::create_directory(folder);
    // Of these paths only the folder exists. photo.JPG is taken by its extension alone, while
    // "missing", which has none, would have to exist as a folder to be taken.
    const struct {
        Paths dropped;
        bool taken;
        const char* why;
    } drops[] = {
        {{world.folder() / "notes.xyz"}, false, "an unsupported extension"},
        {{world.folder() / "photo.JPG"}, true, "a supported type, whatever its case"},
        {{folder}, true, "a folder, told by the file system despite its extension"},
        {{world.folder() / "notes.xyz", folder}, true, "one folder is enough"},
        {{world.folder() / "missing"}, false, "a path that does not exist is no folder"},
        {{}, false, "nothing"},
    };
    for (const auto& drop : drops)
        EXPECT_EQ(welcome->dropFilesView()->canImportHandler(drop.dropped), drop.taken) << drop.why;

    const auto picture = editortest::makeJpeg(world.folder() / "dropped.jpg");
    // The handler only says that it took the drop; the file is listed later, by the import task.
    EXPECT_TRUE(welcome->dropFilesView()->importHandler({picture}));
    ASSERT_TRUE(pumpUntil([&] { return world.files().files().size() == 1; }));
    EXPECT_EQ(world.files().files()[0]->url(), picture);
}

TEST(EditorOpening, TheOpenPanelOpensWhatIsChosen) {
    EditorWorld world;
    const auto first = editortest::makeJpeg(world.folder() / "first.jpg");
    const auto second = editortest::makeJpeg(world.folder() / "second.jpg");
    ModalScript::current().cancelPanel();
    // Run by its action name, as a menu would; the calls further down use the method directly and
    // must behave alike.
    EXPECT_TRUE(world.window()->perform("openFilesFromFinder:"));
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    // A cancelled panel leaves nothing to wait for, so the loop is pumped once more before the
    // task list is found empty.
    testsupport::pumpEvents();
    EXPECT_TRUE(TaskManager::shared().tasks().empty()) << "a cancelled panel opens nothing";

    ModalScript::current().openPanel({first, second});
    world.window()->openFilesFromFinder(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return world.files().files().size() == 2; }));
    EXPECT_EQ(names(world.files()), "first.jpg second.jpg");

    // The next panel opens beside the selected pictures.
    const auto trip = editortest::makeJpeg(world.folder() / "Trip" / "third.jpg");
    // Opened directly and not through the panel, so that the panel's own memory of the last folder
    // cannot explain the result below.
    world.window()->openFiles({trip});
    ASSERT_TRUE(pumpUntil([&] { return world.files().files().size() == 3; }));
    // Index 2 is third.jpg, the one listed file that lies in Trip. The first two lie in the folder
    // above, so the start folder tells which file the panel went by.
    world.files().setSelection({2});
    std::string shown;
    // Chooses nothing: the handler only reads the folder in which the panel opens, and the list
    // stays as it is.
    ModalScript::current().openPanel({}, [&](QWidget& panel) {
        if (const auto* dialog = qobject_cast<QFileDialog*>(&panel))
            shown = dialog->directory().absolutePath().toStdString();
    });
    world.window()->openFilesFromFinder(nullptr);
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    EXPECT_EQ(shown, (world.folder() / "Trip").string());
}

TEST(EditorOpening, OpeningFromPhotosSaysTheLibraryIsNotAvailable) {
    EditorWorld world;
    ModalScript::current().alert(Alert::firstButtonResponse, TL("PhotosLibraryUnavailableMessageText"));
    // The action counts as handled although nothing can be opened: the alert is its whole effect.
    EXPECT_TRUE(world.window()->perform("openFilesFromPhotos:"));
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
}

TEST(EditorOpening, PathsAreOpenedLexicallyNormal) {
    EditorWorld world;
    editortest::makeJpeg(world.folder() / "photos/Nikon.jpg");
    editortest::makeJpeg(world.folder() / "photos/Canon.jpg");
    std::filesystem::create_directory(world.folder() / "Trip");
    ImportSpy spy;
    // Trip is a folder, so the options sheet comes up and has to be accepted before anything is
    // imported.
    ModalScript::current().sheet(1);
    // The three spellings must become photos/Nikon.jpg, photos/Canon.jpg and Trip: a "." step, a
    // ".." step and a closing slash are removed.
    world.window()->openFiles(
        {world.folder() / "photos/./Nikon.jpg", world.folder() / "Trip/../photos/Canon.jpg", world.folder() / "Trip/"});
    ASSERT_TRUE(pumpUntil([&] { return world.files().files().size() == 3; }));
    ASSERT_EQ(spy.tasks.size(), 1u);
    // A set, because the order in the list does not matter here.
    std::set<std::filesystem::path> urls;
    for (const auto& file : world.files().files())
        urls.insert(file->url());
    EXPECT_EQ(urls, (std::set<std::filesystem::path>{world.folder() / "photos/Nikon.jpg",
                                                     world.folder() / "photos/Canon.jpg", world.folder() / "Trip"}));
    // The closing slash needs care of its own: std::filesystem keeps it when it normalises a path,
    // and the file name of "Trip/" is empty, which would leave the entry without a name.
    for (const auto& file : world.files().files())
        EXPECT_FALSE(file->filename().empty()) << file->url();
}

TEST(EditorOpening, FilesOfTypesThisBuildDoesNotOpenAreNamedInOneMessage) {
    // The types the application takes (the frameworks take every type by default).
    auto& kit = KitSettings::shared();
    // The supported types belong to the whole process, so the old set is kept here and put back at
    // the end for the tests that follow.
    const auto everyType = kit.supportedFileTypes();
    auto taken = MediaType::types(LU_SUPPORTED_KINDS());
    // The folder type is not in the set given to the kit, and Trip is still opened and unfolded
    // below.
    taken.erase(MediaType::typeFolder());
    kit.setSupportedFileTypes(taken);
    EditorWorld world;
    const auto picture = editortest::makeJpeg(world.folder() / "a.jpg");
    // The content is no movie at all: the type is told by the extension.
    const auto clip = world.folder().write("clip.mov", "not read");
    const auto song = world.folder().write("song.wav", "not read");
    editortest::makeJpeg(world.folder() / "Trip/b.jpg");
    world.folder().write("Trip/movie.mp4", "not read");
    world.folder().write("Trip/movie.asf", "not read");
    world.folder().write("Trip/notes.xyz", "no media type: left out silently");
    UserDefaultsKeys::useUnfoldFoldersImport().write(true);

    std::string informative;
    // Two answers in the order in which they are needed: the sheet about the folder, then the
    // alert. The four files are clip.mov and song.wav, given directly, and the two movies in Trip;
    // notes.xyz has no media type and is not counted.
    ModalScript::current().sheet(1).alert(Alert::firstButtonResponse, "4 files were not opened", [&](QWidget& alert) {
        for (const auto* label : alert.findChildren<QLabel*>())
            if (label->text().contains("clip.mov"))
                informative = label->text().toStdString();
        testsupport::Screenshot::write(alert, "Editor-UnopenedFilesAlert");
    });
    world.window()->openFiles({clip, picture, song, world.folder() / "Trip"});
    ASSERT_TRUE(pumpUntil([&] { return !informative.empty(); }));
    EXPECT_EQ(names(world.files()), "a.jpg b.jpg");
    // Files given directly come first in the order given, then those found in the folder by name:
    // movie.asf before movie.mp4, though it was written after it.
    EXPECT_NE(informative.find(": clip.mov, song.wav, movie.asf, movie.mp4."), std::string::npos) << informative;

    std::vector<std::filesystem::path> sounds;
    for (int index = 1; index <= 7; ++index)
        sounds.push_back(world.folder().write("s" + std::to_string(index) + ".wav", "not read"));
    // Five names are spelled out and the rest is a number: 7 files less 5 leaves "2 more".
    ModalScript::current().alert(Alert::firstButtonResponse, "s1.wav, s2.wav, s3.wav, s4.wav, s5.wav and 2 more.");
    world.window()->openFiles(sounds);
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; })) << "only unopened files: still told";

    // A single file has a heading of its own, without a number.
    ModalScript::current().alert(Alert::firstButtonResponse, "A file was not opened");
    world.window()->openFiles({world.folder().write("film.mp4", "not read")});
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    testsupport::pumpEvents();
    EXPECT_EQ(names(world.files()), "a.jpg b.jpg");
    // Gives the process back the set saved at the start of the test.
    kit.setSupportedFileTypes(everyType);
}

TEST(EditorOpening, PathsThatDoNotExistAreSaidToBeNotFound) {
    EditorWorld world;
    const auto picture = editortest::makeJpeg(world.folder() / "a.jpg");
    // One missing path looks like a folder and one like a picture. Both must be reported as not
    // found, without the sheet that a real folder would bring.
    const auto nowhere = world.folder() / "Nowhere";
    const auto gone = world.folder() / "gone.jpg";
    std::string detail;
    // No question about folders, no message about types: one error per missing path.
    ModalScript::current().alert(Alert::firstButtonResponse, TL("TaskErrorAlertMessageText"), [&](QWidget& alert) {
        if (const auto* text = alert.findChild<QPlainTextEdit*>("TaskErrorAlertDetail"))
            detail = text->toPlainText().toStdString();
    });
    world.window()->openFiles({nowhere, picture, gone});
    ASSERT_TRUE(pumpUntil([&] { return !detail.empty(); }));
    // The missing paths are listed in the order given, the existing picture between them left out.
    EXPECT_EQ(detail, "Error: File not found - " + nowhere.string() + "\nError: File not found - " + gone.string());
    // Awaited after the alert: the two errors must not keep the picture from being opened.
    ASSERT_TRUE(pumpUntil([&] { return world.files().files().size() == 1; }));
    EXPECT_EQ(names(world.files()), "a.jpg");
}

TEST(EditorOpening, AFileReadByTwoRequestsIsListedOnce) {
    EditorWorld world;
    const auto picture = editortest::makeJpeg(world.folder() / "twice.jpg");
    // Called twice before the loop runs, so the file is not yet listed when the second request is
    // made. openFiles, which leaves out listed files, is passed by here; the double has to be
    // caught when the files are inserted.
    world.window()->importFiles(EditorWindowController::makeStorageSources({picture}, std::nullopt));
    world.window()->importFiles(EditorWindowController::makeStorageSources({picture}, std::nullopt));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(names(world.files()), "twice.jpg");
}

} // namespace
