/*
 * Performs DeleteItunMoviTask on small MP4 files and checks that the iTunMOVI atom is gone from
 * them and that the editors no longer show its credits. AtomicParsley puts the atom into the test
 * movies, and ExifTool then tells whether it is still there. The tests also cover what is passed
 * over, what is reported as an error, and how an item of a photo library is replaced.
 */
#include "Corvane/Kit/Sources/TaskSupport/DeleteItunMoviTask.hpp"

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"

#include "../TagEditor/EditorFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "TaskFixtures.hpp"

#include <gtest/gtest.h>

using tasktest::Strings;

namespace {

// The credits are read under these names: the studio as plain text, the cast as the names found in
// its list of entries.
const TagName studio{"PLIST", "Studio"};
const TagName cast{"PLIST", "Cast"};

/// A minimal MP4 carrying the movie-information atom with a studio and, when asked, a cast.
std::filesystem::path movieWithCredits(const testsupport::TempDir& dir, const std::string& name, bool withCast) {
    // The credits are a property list stored as text in the atom. "--overWrite" makes
    // AtomicParsley change the file itself, so the path returned is that of the changed movie.
    const auto file = dir.write(name, testsupport::tinyMp4());
    const std::string castEntry =
        withCast ? "<key>cast</key><array><dict><key>name</key><string>Ann</string></dict></array>" : "";
    const auto added = testsupport::runCommand(
        {"AtomicParsley", file.string(), "--rDNSatom",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>studio</key><string>Lumora</string>" + castEntry +
             "</dict></plist>",
         "name=iTunMOVI", "domain=com.apple.iTunes", "--overWrite"});
    // An ASSERT cannot be used here, because it returns without a value and this function has to
    // return a path.
    EXPECT_EQ(added.status, 0) << added.err;
    return file;
}

// Looks for the name of the atom in ExifTool's verbose listing. This finds the atom itself, even
// if none of its values were shown as tags.
bool hasMovieInformationAtom(const std::filesystem::path& file) {
    return testsupport::exiftool({"-v", file.string()}).find("iTunMOVI") != std::string::npos;
}

} // namespace

TEST(DeleteItunMoviTask, RemovesTheAtomFromTheMoviesThatShowItAndReadsThemAgain) {
    testsupport::TempDir dir;
    const auto full = movieWithCredits(dir, "full.mp4", true);
    const auto studioOnly = movieWithCredits(dir, "studio only.m4v", false);
    const auto plain = dir.write("plain.mp4", testsupport::tinyMp4());
    const auto editors = tasktest::readEditors({full, studioOnly, plain});
    ASSERT_EQ(editors[0]->originalValue(studio), "Lumora");
    ASSERT_EQ(editors[0]->originalValue(cast), "Ann");
    ASSERT_EQ(editors[1]->originalValue(cast), std::nullopt);
    // The plain movie shows no credits, so the task has no reason to rewrite it. An unchanged
    // modification time proves that it did not.
    const auto plainTime = std::filesystem::last_write_time(plain);
    std::filesystem::create_directory(dir / "folder");

    // The folder is added to a copy of the list, so the checks below still run over the three file
    // editors alone. Among file editors a folder is passed over without an error.
    auto withFolder = editors;
    withFolder.push_back(tasktest::folderEditor(dir / "folder", true));
    const auto task = tasktest::performed<DeleteItunMoviTask>(DeleteItunMoviTask::Settings(withFolder));

    EXPECT_TRUE(tasktest::errorTexts(*task).empty()) << tasktest::errorTexts(*task).front();
    EXPECT_FALSE(hasMovieInformationAtom(full));
    EXPECT_FALSE(hasMovieInformationAtom(studioOnly));
    EXPECT_EQ(std::filesystem::last_write_time(plain), plainTime);
    for (const auto& editor : editors) {
        EXPECT_EQ(editor->currentValue(studio), std::nullopt);
        EXPECT_EQ(editor->currentValue(cast), std::nullopt);
    }
    EXPECT_EQ(editors[0]->currentValue(TagName{"File", "FileName"}), "full.mp4");
    // Progress reaches its end although the plain movie and the folder gave nothing to delete.
    EXPECT_EQ(task->progress(), 1.0);
    EXPECT_EQ(task->title(), "Deleting tags");
}

TEST(DeleteItunMoviTask, AFailedRunIsReportedAndTheOthersAreStillChanged) {
    testsupport::TempDir dir;
    const auto movie = movieWithCredits(dir, "movie.mp4", false);
    const auto text = dir.write("notes.mp4", "not a movie");
    auto editors = tasktest::readEditors({movie});
    // The editor is given a studio that the text file does not hold. Without it the task would see
    // no credits and would not run AtomicParsley on the file, so there would be no failure to
    // report.
    editors.push_back(ETTagEditor::make(testsupport::storageWithValues(text, {{studio, "Lumora"}})));
    const auto task = tasktest::performed<DeleteItunMoviTask>(DeleteItunMoviTask::Settings(editors));

    const Strings errors = tasktest::errorTexts(*task);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("AtomicParsley failed on " + text.string()), std::string::npos) << errors[0];
    // A failed run must leave the file as it was, and the movie in the same task must still lose
    // its atom.
    EXPECT_EQ(testsupport::readFile(text), "not a movie");
    EXPECT_FALSE(hasMovieInformationAtom(movie));
    EXPECT_EQ(editors[0]->currentValue(studio), std::nullopt);
}

TEST(DeleteItunMoviTask, NoFileEditorIsAnErrorAndNoCreditsMeanNothingToDo) {
    testsupport::TempDir dir;
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<DeleteItunMoviTask>(DeleteItunMoviTask::Settings({}))),
              Strings{"No file editor"});
    // A folder is not a file editor, so a task with nothing but a folder ends with the same error
    // as one with no editor at all.
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<DeleteItunMoviTask>(
                  DeleteItunMoviTask::Settings({tasktest::folderEditor(dir.path(), true)}))),
              Strings{"No file editor"});

    // A path AtomicParsley could not open: had it been run, its failure would be an error.
    const auto editor = ETTagEditor::make(testsupport::storageWithValues(dir / "missing.mp4", {}));
    const auto task = tasktest::performed<DeleteItunMoviTask>(DeleteItunMoviTask::Settings({editor}));
    // An editor that shows no credits is different: there is simply nothing to do, and the task
    // completes without an error.
    EXPECT_TRUE(tasktest::errorTexts(*task).empty());
    EXPECT_EQ(task->status(), AbstractTask::Status::completed);
}

TEST(DeleteItunMoviTask, APhotosItemIsChangedOnACopyThatReplacesIt) {
    testsupport::TempDir dir;
    tasktest::SharedFolderLibrary photos(dir / "Library");
    const auto editor = photos.addedEditor(movieWithCredits(dir, "clip.mp4", true));
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->originalValue(studio), "Lumora");
    const auto task = tasktest::performed<DeleteItunMoviTask>(DeleteItunMoviTask::Settings({editor}));

    EXPECT_TRUE(tasktest::errorTexts(*task).empty()) << tasktest::errorTexts(*task).front();
    const auto items = photos.library->allAssets();
    ASSERT_EQ(items.size(), 1u);
    // The item keeps its identifier, so the file looked up by it below is the changed copy.
    EXPECT_EQ(editor->source().asset()->localIdentifier, items[0]->localIdentifier);
    EXPECT_FALSE(hasMovieInformationAtom(*photos.library->fileURL(items[0]->localIdentifier)));
    EXPECT_EQ(editor->currentValue(studio), std::nullopt);

    // Access that was never decided is refused in the same way as access that was denied, and the
    // second editor keeps its studio.
    photos.library->setAuthorizationStatus(platform::PhotoAccessLevel::readWrite,
                                           platform::PhotoAuthorizationStatus::notDetermined);
    const auto again = photos.addedEditor(movieWithCredits(dir, "again.mp4", false));
    const auto refused = tasktest::performed<DeleteItunMoviTask>(DeleteItunMoviTask::Settings({again}));
    EXPECT_EQ(tasktest::errorTexts(*refused), Strings{"Unauthorized access"});
    EXPECT_EQ(again->originalValue(studio), "Lumora");
}
