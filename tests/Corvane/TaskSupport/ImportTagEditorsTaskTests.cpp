/*
 * Runs import tasks over small files written to a temporary folder and checks the editors, errors
 * and unsupported paths that come out. Most tests build the sources, pass settings through
 * runImport, which performs the task and collects its error texts, and then compare paths relative
 * to a base folder. Between them they cover unfolding folders by type, files that cannot be read,
 * the choice of engine, and refreshing editors that already exist. The set of supported file types
 * lives in the shared KitSettings, so a test that changes it has to put the previous set back for
 * the tests that follow.
 */
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagEditor/CGTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

namespace {

using testtags::xmpTitle;

using storagetest::source;

/// A JPEG whose XMP title and EXIF artist are its name.
std::filesystem::path titledJpeg(const testsupport::TempDir& dir, const std::string& name) {
    // The name may carry folders, as in "Trip.2019/a.jpg"; the two tags then hold just "a.jpg",
    // which lets a test compare a title with the file name of an editor's source.
    const auto file = dir.write(name, testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:Title=" + file.filename().string(),
                           "-EXIF:Artist=" + file.filename().string(), file.string()});
    return file;
}

// Keeps the finished task beside its error texts, so that a test can still ask the task for its
// status, progress, unsupported paths and editors.
struct Import {
    std::shared_ptr<ImportTagEditorsTask> task;
    Strings errors;
    /// The imported editors' paths relative to `base`, sorted.
    Strings paths(const std::filesystem::path& base) const {
        // The relative path is worked out from the text of the two paths without looking at the
        // disk, so the base has to be spelled the way the sources were. Sorting makes the result
        // independent of the order of the editors, and it goes by bytes: "Trip/b.jpg" comes before
        // "a.jpg".
        Strings result;
        for (const auto& editor : task->importedEditors())
            result.push_back(editor->source().url().lexically_relative(base).string());
        std::sort(result.begin(), result.end());
        return result;
    }
};

// The settings are taken by value: a caller may move them in, or pass a copy and run the same
// settings again with one field changed.
Import runImport(ImportTagEditorsTask::Settings settings, EngineOption engines = EngineOption::all()) {
    Import import{tasktest::performed<ImportTagEditorsTask>(std::move(settings), engines), {}};
    import.errors = tasktest::errorTexts(*import.task);
    return import;
}

// Each name has to be one that MediaType knows, since the lookup's result is dereferenced without
// a check.
std::unordered_set<MediaType> typesOf(const Strings& formats) {
    std::unordered_set<MediaType> types;
    for (const auto& format : formats)
        types.insert(*MediaType::type(format));
    return types;
}

} // namespace

TEST(ImportTagEditorsTask, UnfoldsFoldersShallowOrRecursiveSkippingHiddenAndOtherTypes) {
    testsupport::TempDir dir;
    // The folder's name has a dot, so by its path it looks like a file with the extension .2019;
    // it must still be unfolded as a folder.
    const auto folder = std::filesystem::canonical(dir.path()) / "Trip.2019";
    std::filesystem::create_directories(folder / "sub");
    std::filesystem::create_directories(folder / ".cache");
    titledJpeg(dir, "Trip.2019/a.jpg");
    titledJpeg(dir, "Trip.2019/.hidden.jpg");
    titledJpeg(dir, "Trip.2019/.cache/c.jpg");
    titledJpeg(dir, "Trip.2019/sub/b.jpg");
    dir.write("Trip.2019/clip.mp4", testsupport::tinyMp4());
    dir.write("Trip.2019/notes.xyz", "not a known format");

    // One run over the same folder: the two unfold switches, the types let through, and the paths
    // expected relative to the folder, in sorted order because paths() sorts.
    struct Case {
        bool unfold;
        bool recursive;
        Strings allowed;
        Strings expected;
    };
    // The hidden file and the file in .cache appear in no expected list, not even in the recursive
    // case. The last case shows that the recursive switch does nothing by itself: without
    // unfoldFolders the folder stays one source.
    const std::vector<Case> cases = {
        {true, false, {"JPG"}, {"a.jpg"}},
        {true, false, {"JPG", "MP4"}, {"a.jpg", "clip.mp4"}},
        {true, false, {"JPG", ""}, {"a.jpg", "sub"}},
        {true, true, {"JPG"}, {"a.jpg", "sub/b.jpg"}},
        {false, true, {"JPG"}, {""}},
    };
    for (const Case& test : cases) {
        ImportTagEditorsTask::Settings settings({source(folder)});
        settings.unfoldFolders = test.unfold;
        settings.unfoldRecursively = test.recursive;
        settings.allowedTypes = typesOf(test.allowed);
        const Import import = runImport(std::move(settings));
        EXPECT_TRUE(import.errors.empty()) << ::testing::PrintToString(import.errors);
        Strings expected;
        // A folder relative to itself is ".", so an empty expected name stands for the folder kept
        // whole.
        for (const auto& name : test.expected)
            expected.push_back(name.empty() ? "." : name);
        EXPECT_EQ(import.paths(folder), expected) << test.unfold << test.recursive;
        for (const auto& editor : import.task->importedEditors()) {
            EXPECT_TRUE(std::dynamic_pointer_cast<ETTagEditor>(editor));
            // Only the JPEGs were given a title; the clip and the folders that come back as
            // editors have none to compare.
            if (editor->source().url().extension() == ".jpg") {
                EXPECT_EQ(editor->originalValue(xmpTitle), editor->source().url().filename().string());
            }
        }
    }
}

// A path with nothing behind it costs one error and does not stop the files around it, while a
// file of no known type gives neither an editor nor an error. The task still completes with full
// progress.
TEST(ImportTagEditorsTask, OneUnreadableFileGivesOneErrorAndEditorsForTheOthers) {
    testsupport::TempDir dir;
    const auto first = titledJpeg(dir, "first.jpg");
    const auto last = titledJpeg(dir, "last.jpg");
    const auto ignored = dir.write("ignored.xyz", "of no media type");
    const Import import = runImport(ImportTagEditorsTask::Settings(
        {source(first), source(dir / "missing.jpg"), source(last), source(ignored)}));
    EXPECT_EQ(import.paths(dir.path()), (Strings{"first.jpg", "last.jpg"}));
    ASSERT_EQ(import.errors.size(), 1u);
    EXPECT_NE(import.errors.front().find("missing.jpg"), std::string::npos) << import.errors.front();
    EXPECT_EQ(import.task->status(), AbstractTask::Status::completed);
    EXPECT_EQ(import.task->progress(), 1.0);
}

// The tool reports these inside the files' JSON and exits with status 1; a namespace prefix that is not UTF-8 is
// printed in a group name.
TEST(ImportTagEditorsTask, FilesTheToolCannotReadGiveOneErrorEachNamingThem) {
    testsupport::TempDir dir;
    const auto first = titledJpeg(dir, "first.jpg");
    const auto empty = dir.write("empty.jpg", "");
    const auto garbled = dir.write("garbled.mov", "not a movie\x1B[0m\n");
    const auto badPrefix = testsupport::sharedFixture("bad-xmp-prefix.jpg");
    const auto last = titledJpeg(dir, "last.jpg");
    const Import import = runImport(ImportTagEditorsTask::Settings(
        {source(first), source(empty), source(garbled), source(badPrefix), source(last)}));
    // Full paths are compared here because the bad-prefix picture is a shared fixture, not a file
    // of the temporary folder.
    Strings imported;
    for (const auto& editor : import.task->importedEditors())
        imported.push_back(editor->source().url());
    std::sort(imported.begin(), imported.end());
    Strings expected{first, last, badPrefix};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(imported, expected);
    // The errors are not sorted first: they must come in the order of the sources, the empty file
    // before the garbled one.
    EXPECT_EQ(import.errors,
              (Strings{"Error: File is empty - " + empty.string(), "Error: File format error - " + garbled.string()}));
    EXPECT_EQ(import.task->status(), AbstractTask::Status::completed);
    EXPECT_EQ(import.task->errorsDescription(), "Errors: 2");
}

// One missing path has no extension and the other a known one. Both have to give the same error,
// in source order, and the one without extension must not be filed under unsupported types, as an
// existing file without extension would be.
TEST(ImportTagEditorsTask, PathsThatDoNotExistAreNotFoundWhateverTheirNameAndBothEngines) {
    testsupport::TempDir dir;
    const auto first = titledJpeg(dir, "first.jpg");
    const auto nowhere = dir / "Nowhere";
    const auto gone = dir / "gone.jpg";
    for (const auto engines : {EngineOption::exifTool(), EngineOption::coreImage()}) {
        const Import import =
            runImport(ImportTagEditorsTask::Settings({source(nowhere), source(first), source(gone)}), engines);
        EXPECT_EQ(import.paths(dir.path()), Strings{"first.jpg"});
        EXPECT_EQ(import.errors, (Strings{"Error: File not found - " + nowhere.string(),
                                          "Error: File not found - " + gone.string()}));
        EXPECT_TRUE(import.task->unsupportedURLs().empty()) << "not of a type it does not know";
    }
}

// The types a folder is unfolded by are the folder's: a file named on its own is read whatever they are, or named
// among the files left out, as a file without extension is.
TEST(ImportTagEditorsTask, AFileNamedOnItsOwnIsReadWhateverTheFolderTypesOrNamed) {
    testsupport::TempDir dir;
    const auto folder = std::filesystem::canonical(dir.path()) / "Trip";
    const auto jpeg = titledJpeg(dir, "a.jpg");
    const auto heic = dir / "picture.heic";
    std::filesystem::copy_file(testsupport::sharedFixture("carried/QuickTime.heic"), heic);
    const auto plain = dir.write("README", "a file without extension is no folder");
    titledJpeg(dir, "Trip/b.jpg");
    // The folder exists by now because b.jpg was written into it just before; copy_file would not
    // create it.
    std::filesystem::copy_file(heic, folder / "c.heic");
    // The allowed types change only which of the folder's two files is read: none for MP4, b.jpg
    // for JPG, c.heic for HEIC. The two pictures named directly are in each result.
    const struct {
        Strings allowed;
        Strings read;
    } cases[] = {
        {{"MP4"}, {"a.jpg", "picture.heic"}},
        {{"JPG"}, {"Trip/b.jpg", "a.jpg", "picture.heic"}},
        {{"HEIC"}, {"Trip/c.heic", "a.jpg", "picture.heic"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allowed.front());
        ImportTagEditorsTask::Settings settings({source(jpeg), source(heic), source(plain), source(folder)});
        settings.unfoldFolders = true;
        settings.allowedTypes = typesOf(c.allowed);
        const Import import = runImport(std::move(settings));
        EXPECT_EQ(import.errors, Strings{});
        EXPECT_EQ(import.paths(dir.path()), c.read);
        EXPECT_EQ(import.task->unsupportedURLs(), std::vector<std::filesystem::path>{plain});
    }
}

TEST(ImportTagEditorsTask, FilesOfTypesNotSupportedAreRecordedNotThoseTheUserFilteredOut) {
    testsupport::TempDir dir;
    const auto folder = std::filesystem::canonical(dir.path()) / "Trip";
    const auto jpeg = titledJpeg(dir, "a.jpg");
    const auto clip = dir.write("clip.mov", "not read");
    const auto plain = dir.write("README", "a file of no type");
    titledJpeg(dir, "Trip/b.jpg");
    dir.write("Trip/movie.mp4", "not read");
    dir.write("Trip/song.wav", "not read");
    dir.write("Trip/notes.xyz", "of no known type");
    std::filesystem::create_directories(folder / "sub");

    // The supported types are shared by the whole process, so the previous set is kept here and
    // set again at the end.
    auto& kit = KitSettings::shared();
    const auto previous = kit.supportedFileTypes();
    auto stills = MediaType::types({MediaKind::image, MediaKind::sidecar, MediaKind::other});
    stills.erase(MediaType::typeFolder());
    kit.setSupportedFileTypes(stills);
    ImportTagEditorsTask::Settings settings({source(clip), source(jpeg), source(plain), source(folder)});
    settings.unfoldFolders = true;
    // The settings are copied, not moved, because the second run below uses them again with a
    // filter added.
    const Import import = runImport(settings);
    EXPECT_TRUE(import.errors.empty()) << ::testing::PrintToString(import.errors);
    EXPECT_EQ(import.paths(dir.path()), (Strings{"Trip/b.jpg", "a.jpg"}));
    auto unsupported = import.task->unsupportedURLs();
    // The elements are indexed below, so a shorter list has to end the test here.
    ASSERT_GE(unsupported.size(), 3u);
    EXPECT_EQ(unsupported[0], clip);
    EXPECT_EQ(unsupported[1], plain);
    // The first two entries follow the order of the sources. Those after them come from the
    // folder, whose listing order is not fixed, so they are sorted before the comparison.
    std::sort(unsupported.begin() + 2, unsupported.end());
    EXPECT_EQ(std::vector(unsupported.begin() + 2, unsupported.end()),
              (std::vector<std::filesystem::path>{folder / "movie.mp4", folder / "song.wav"}))
        << "a folder's files of no known type, and its subfolders, are left out silently";

    // With MOV and MP4 as the filter, b.jpg is of a supported type but not wanted. The count stays
    // at four, namely clip.mov, README, movie.mp4 and song.wav, so b.jpg was not added to them.
    settings.allowedTypes = typesOf({"MOV", "MP4"});
    const Import filtered = runImport(settings);
    EXPECT_EQ(filtered.task->unsupportedURLs().size(), 4u) << "the user's filter adds nothing";
    kit.setSupportedFileTypes(previous);
}

TEST(ImportTagEditorsTask, EnginesDecideThePath) {
    testsupport::TempDir dir;
    const auto jpeg = titledJpeg(dir, "a.jpg");
    {
        const Import import = runImport(ImportTagEditorsTask::Settings({source(jpeg)}), EngineOption::avFoundation());
        EXPECT_EQ(import.errors, Strings{"Engine is not available"});
        EXPECT_TRUE(import.task->importedEditors().empty());
    }
    {
        // Three sources, one unreadable, and a folder kept whole while the folder type is not supported.
        const auto second = titledJpeg(dir, "b.jpg");
        // The folder is not unfolded here, so it stands as a source of its own. With the folder
        // type taken out of the supported set below, it gives "File is not supported", the second
        // error beside that of broken.jpg.
        std::filesystem::create_directories(dir / "folder");
        ImportTagEditorsTask::Settings settings(
            {source(jpeg), source(dir / "broken.jpg"), source(second), source(dir / "folder")});
        dir.write("broken.jpg", "not an image");
        auto& kit = KitSettings::shared();
        const auto previous = kit.supportedFileTypes();
        auto files = previous;
        files.erase(MediaType::typeFolder());
        kit.setSupportedFileTypes(files);
        const Import import = runImport(std::move(settings), EngineOption::coreImage());
        // Restored straight after the run, before the checks, so that a failing check cannot leave
        // the changed set behind.
        kit.setSupportedFileTypes(previous);
        EXPECT_EQ(import.paths(dir.path()), (Strings{"a.jpg", "b.jpg"}));
        for (const auto& editor : import.task->importedEditors()) {
            EXPECT_TRUE(std::dynamic_pointer_cast<CGTagEditor>(editor));
            EXPECT_EQ(editor->originalValue(TagName("EXIF", "Artist")), editor->source().url().filename().string());
        }
        ASSERT_EQ(import.errors.size(), 2u);
        EXPECT_NE(std::find(import.errors.begin(), import.errors.end(), "File is not supported"), import.errors.end());
        EXPECT_EQ(import.task->progress(), 1.0);
    }
}

// Passing an editor in sourceEditors updates that same object: its original values are read again
// from the file while its unsaved edits stay. The checks therefore look at the editor held from
// the first import, not at the one the second import returns.
TEST(ImportTagEditorsTask, RefreshesSourceEditorsKeepingTheirEdits) {
    testsupport::TempDir dir;
    const auto jpeg = titledJpeg(dir, "a.jpg");
    const auto stale = runImport(ImportTagEditorsTask::Settings({source(jpeg)})).task->importedEditors();
    ASSERT_EQ(stale.size(), 1u);
    const auto editor = stale.front();
    // The edit is on another tag than the one changed on disk, so the test can tell a refreshed
    // original from a kept edit.
    editor->setValue("Edited", TagName("XMP", "Description"));
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:Title=Changed on disk", jpeg.string()});

    ImportTagEditorsTask::Settings settings({source(jpeg)});
    settings.sourceEditors = {editor};
    const Import reload = runImport(std::move(settings));
    EXPECT_TRUE(reload.errors.empty());
    EXPECT_EQ(reload.task->importedEditors().size(), 1u);
    EXPECT_EQ(editor->originalValue(xmpTitle), "Changed on disk");
    EXPECT_EQ(editor->writtenValue(TagName("XMP", "Description")), "Edited");
}
