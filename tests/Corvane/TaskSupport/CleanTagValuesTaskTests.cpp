/*
 * Performs CleanTagValuesTask on single files, folders and items of a photo library, and checks
 * three things: what the files hold afterwards, what the editors show, and which errors the task
 * names. Most tests let ExifTool change real pictures in a temporary directory and read the tags
 * back with it. The others put a ToolJobRecorder in place before the task is performed and compare
 * the arguments it collected. Editors are read before the clean, so their values afterwards show
 * whether the task brought them up to date.
 */
#include "Corvane/Kit/Sources/TaskSupport/CleanTagValuesTask.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Support/Command.hpp"
#include "Support/DngFixture.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "Support/TiffPictures.hpp"
#include "TaskFixtures.hpp"

#include <gtest/gtest.h>

#include <sstream>

using tasktest::Strings;

namespace {

using testtags::artist;
using testtags::copyright;
using testtags::fileName;
using testtags::keywords;
using testtags::xmpTitle;

/// A JPEG with EXIF, IPTC and XMP values.
std::filesystem::path taggedPhoto(const testsupport::TempDir& dir, const std::string& name) {
    // One value goes into each of three groups, so a test that cleans some of them can see from
    // the rest that they were left alone.
    const auto file = dir.write(name, testsupport::tinyJpeg());
    testsupport::exiftool(
        {"-q", "-overwrite_original", "-EXIF:Artist=Ann", "-IPTC:Keywords=harbour", "-XMP:Title=Dawn", file.string()});
    return file;
}

/// The lines the tool prints for the directories of a TIFF-based file, but the offsets of their data (a rewrite
/// moves it): what says how its pictures are stored.
Strings directoryLines(const std::filesystem::path& file) {
    Strings lines;
    std::istringstream text(testsupport::printedTags(file));
    // The names are matched without a closing bracket, so numbered directories such as [IFD0] and
    // [SubIFD1] are taken as well. Lines that start with another group are dropped.
    for (std::string line; std::getline(text, line);)
        if ((line.starts_with("[IFD") || line.starts_with("[SubIFD")) && line.find("Offset") == std::string::npos)
            lines.push_back(line);
    return lines;
}

} // namespace

// Checks that a clean which leaves EXIF tags behind says so by name, and that the picture
// directories come through it unchanged. The JPEG rows are the counterpart: there the tags do go,
// and no error may appear.
TEST(CleanTagValuesTask, WhatTheToolKeepsOfTheBlocksIsNamedAndTheDirectoriesKeepTheirPictures) {
    testsupport::DngFixture dng;
    dng.thumbnail = testsupport::DngFixture::Thumbnail::bitmap;
    // An empty list of streams asks for everything to be deleted; the title expected at the end of
    // the loop depends on that too.
    const std::vector<TagStream> everything;
    const std::vector<TagStream> exif{TagStream{"EXIF"}};
    const std::string kept = " still holds tags of EXIF, which ExifTool did not delete: ";
    // The tool keeps the first directory of a TIFF-based file whole, and its GPS directory when EXIF alone goes.
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<TagStream> streams;
        std::string keptTags; ///< none: no error
    };
    // The message names five tags and counts the rest. The DNG cleaned of EXIF alone keeps eight:
    // the five of the row above it and three GPS tags. Five are written out, followed by "and 3
    // more".
    const std::vector<Case> cases = {
        {"picture.tif", testsupport::packBitsTiff(), everything, "Artist"},
        {"picture.tif", testsupport::packBitsTiff(), exif, "Artist, GPS Latitude, GPS Latitude Ref, GPS Version ID"},
        {"picture.dng", testsupport::makeDng(dng), everything,
         "Artist, Make, Camera Model Name, Orientation, Unique Camera Model"},
        {"picture.dng", testsupport::makeDng(dng), exif,
         "Artist, GPS Latitude, GPS Latitude Ref, GPS Version ID, Make and 3 more"},
        {"photo.jpg", testsupport::tinyJpeg(), everything, ""},
        {"photo.jpg", testsupport::tinyJpeg(), exif, ""},
    };
    for (const auto& [name, bytes, streams, keptTags] : cases) {
        SCOPED_TRACE(std::string(name) + (streams.empty() ? " every stream" : " EXIF"));
        // Each case gets a new directory, because several cases use the same file name.
        testsupport::TempDir dir;
        const auto file = dir.write(name, bytes);
        testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Artist=Ann", "-GPSLatitude=10", "-GPSLatitudeRef=N",
                               "-XMP:Title=Dawn", file.string()});
        // Taken after the tags are written and before the clean, since writing the tags may itself
        // change the directories.
        const auto directories = directoryLines(file);
        const auto editors = tasktest::readEditors({file});
        CleanTagValuesTask::Settings settings(editors);
        settings.streams = streams;
        const auto errors = tasktest::errorTexts(*tasktest::performed<CleanTagValuesTask>(std::move(settings)));
        // The whole list is compared, so a second error, or one for a JPEG, would fail the case.
        // For the first row the text is the path, the sentence above and "Artist".
        EXPECT_EQ(errors, keptTags.empty() ? Strings{} : Strings{file.string() + kept + keptTags});
        if (!keptTags.empty()) {
            EXPECT_EQ(directoryLines(file), directories);
            EXPECT_EQ(editors[0]->originalValue(artist), "Ann") << "the editor shows what the file holds";
        }
        // The XMP title shows how far the clean reached: it goes with every stream and stays when
        // EXIF alone was chosen.
        EXPECT_EQ(tasktest::toolValue(file, "XMP:Title"), streams.empty() ? "" : "Dawn");
    }
}

TEST(CleanTagValuesTask, TheFilesOfAFolderThatKeepTagsAreNamedEachAlone) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "folder" / "inner");
    const auto tiff = dir.write("folder/picture.tif", testsupport::packBitsTiff());
    const auto inner = dir.write("folder/inner/scan.tif", testsupport::packBitsTiff());
    const auto photo = taggedPhoto(dir, "folder/photo.jpg");
    // A text file in the folder that merely contains the words of a tag must not turn up among the
    // errors.
    dir.write("folder/notes.txt", "Artist: Ann");
    // The TIFFs get an artist but no GPS values, so Artist is the one tag the message names for
    // them.
    for (const auto& file : {tiff, inner})
        testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Artist=Ann", file.string()});
    // Both rounds work on the same files. The second still finds the artist in the TIFFs, because
    // the first could not delete it, so "picture.tif" is named in both rounds and "inner/scan.tif"
    // in the recursive one only.
    for (const bool recursive : {false, true}) {
        SCOPED_TRACE(recursive ? "with subfolders" : "the folder alone");
        CleanTagValuesTask::Settings settings({tasktest::folderEditor(dir / "folder", recursive)});
        settings.streams = {TagStream{"EXIF"}};
        const auto errors = tasktest::errorTexts(*tasktest::performed<CleanTagValuesTask>(std::move(settings)));
        const auto kept = [](const std::filesystem::path& file) {
            return file.string() + " still holds tags of EXIF, which ExifTool did not delete: Artist";
        };
        // The errors are compared in order, with the file of the subfolder first. The extra
        // parentheses keep the macro from splitting its argument at the comma inside the braces.
        EXPECT_EQ(errors, (recursive ? Strings{kept(inner), kept(tiff)} : Strings{kept(tiff)}));
        EXPECT_EQ(tasktest::toolValue(photo, "EXIF:Artist"), "");
        EXPECT_EQ(tasktest::toolValue(photo, "XMP:Title"), "Dawn");
    }
}

TEST(CleanTagValuesTask, RealToolDeletesTheChosenStreamsAndKeepsTheOthers) {
    testsupport::TempDir dir;
    const auto file = taggedPhoto(dir, "IMG_1.jpg");
    const auto editors = tasktest::readEditors({file});
    ASSERT_EQ(editors[0]->originalValue(artist), "Ann");
    // One edit is pending in a stream that is cleaned and one in a stream that is kept, to show
    // that they are treated differently.
    editors[0]->setValue("Bob", copyright);
    editors[0]->setValue("Dusk", xmpTitle);

    CleanTagValuesTask::Settings settings(editors);
    settings.streams = {TagStream{"EXIF"}, TagStream{"IPTC"}};
    const auto task = tasktest::performed<CleanTagValuesTask>(std::move(settings));

    // GoogleTest evaluates the streamed text only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(tasktest::errorTexts(*task).empty()) << tasktest::errorTexts(*task).front();
    EXPECT_EQ(tasktest::toolValue(file, "EXIF:Artist"), "");
    EXPECT_EQ(tasktest::toolValue(file, "IPTC:Keywords"), "");
    EXPECT_EQ(tasktest::toolValue(file, "XMP:Title"), "Dawn");
    const auto& editor = editors[0];
    EXPECT_EQ(editor->currentValue(artist), std::nullopt);
    EXPECT_EQ(editor->currentValue(copyright), std::nullopt); // the pending edit of a cleaned stream is dropped
    EXPECT_EQ(editor->currentValue(keywords), std::nullopt);
    // A clean does not save pending edits. The file still says Dawn, which is the original value,
    // while Dusk stays in the editor waiting to be written.
    EXPECT_EQ(editor->originalValue(xmpTitle), "Dawn");
    EXPECT_EQ(editor->writtenValue(xmpTitle), "Dusk");
    EXPECT_EQ(editor->currentValue(fileName), "IMG_1.jpg");
    EXPECT_EQ(task->title(), "Deleting tags");
}

TEST(CleanTagValuesTask, RealToolDeletesEverythingButTheEditorsKeepTheFileValues) {
    testsupport::TempDir dir;
    const auto file = taggedPhoto(dir, "IMG_1.jpg");
    const auto editors = tasktest::readEditors({file});
    const auto task = tasktest::performed<CleanTagValuesTask>(CleanTagValuesTask::Settings(editors));
    EXPECT_TRUE(tasktest::errorTexts(*task).empty());
    EXPECT_EQ(tasktest::toolValue(file, "XMP:Title"), "");
    EXPECT_EQ(tasktest::toolValue(file, "EXIF:Artist"), "");
    EXPECT_EQ(editors[0]->currentValue(xmpTitle), std::nullopt);
    EXPECT_EQ(editors[0]->currentValue(artist), std::nullopt);
    // The name belongs to the file and not to the metadata inside it, so it is still shown after
    // everything was deleted.
    EXPECT_EQ(editors[0]->currentValue(fileName), "IMG_1.jpg");
}

TEST(CleanTagValuesTask, EditorsShowWhatTheFilesHoldAfterTheJob) {
    testsupport::TempDir dir;
    const auto file = taggedPhoto(dir, "IMG_1.jpg");
    std::filesystem::create_directory(dir / "folder");
    const auto editors = tasktest::readEditors({file});
    editors[0]->setValue("Bob", copyright);
    const auto folder = tasktest::folderEditor(dir / "folder", true, std::vector<std::string>{"jpg"}, "secret");
    tasktest::ToolJobRecorder tool; // the files stay as they are
    CleanTagValuesTask::Settings settings({editors[0], folder});
    // One refused name does not stop the others. The name with "${x}" is reported and left out of
    // the command, while EXIF and File still become "-EXIF:ALL=" and "-File:ALL=".
    settings.streams = {TagStream{"EXIF"}, TagStream{"IPTC${x}"}, TagStream{"File"}};
    settings.enableCorrection = false;
    const auto task = tasktest::performed<CleanTagValuesTask>(std::move(settings));

    // Builds the arguments expected for one editor: the deletions and common options first, then
    // the options that differ between file and folder, then the path. "-execute" ends the command,
    // so several can follow each other in one job.
    const auto command = [](const Strings& options, const std::filesystem::path& path) {
        Strings arguments = {"-EXIF:ALL=", "-File:ALL=", "-q", "-charset", "UTF8", "-sep", ",", "-m"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(path.string());
        arguments.push_back("-execute");
        return arguments;
    };
    // With correction turned off, "-F" is not among the arguments. The folder's command differs
    // from the file's by "-r" for its subfolders, the extension filter and the password.
    Strings expected = command({"-overwrite_original", "-P", "-ee", "-b"}, file);
    const Strings forFolder =
        command({"-overwrite_original", "-P", "-r", "-ee", "-b", "-ext", "jpg", "-password", "secret"}, dir / "folder");
    expected.insert(expected.end(), forFolder.begin(), forFolder.end());
    // Both editors are served by a single job, in the order in which they were given.
    EXPECT_EQ(tool.jobs, std::vector<Strings>{expected});
    // The stand-in deleted nothing: the file read back still holds its EXIF tags.
    EXPECT_EQ(tasktest::errorTexts(*task),
              (Strings{"Stream name is invalid: IPTC${x}",
                       file.string() + " still holds tags of EXIF, which ExifTool did not delete: Artist, Resolution "
                                       "Unit, X Resolution, Y Resolution"}));
    EXPECT_EQ(editors[0]->originalValue(artist), "Ann"); // read again: the file still has it
    // The pending edit is dropped although nothing was deleted from the file: the stream was
    // chosen for cleaning, and the editor now shows what was read back.
    EXPECT_EQ(editors[0]->currentValue(copyright), std::nullopt);
    EXPECT_EQ(editors[0]->currentValue(fileName), "IMG_1.jpg");
}

TEST(CleanTagValuesTask, CorrectionAndMinorErrorsAreOnUnlessTurnedOff) {
    for (const bool setting : {true, false}) {
        // The recorder has to be in place before the task is performed, since the settings name
        // the root folder as the target.
        tasktest::ToolJobRecorder tool;
        CleanTagValuesTask::Settings settings({tasktest::folderEditor("/", false)});
        if (!setting) {
            settings.enableCorrection = false;
            settings.ignoreMinorErrors = false;
        }
        tasktest::performed<CleanTagValuesTask>(std::move(settings));
        ASSERT_EQ(tool.jobs.size(), 1u);
        const auto& job = tool.jobs[0];
        // Without chosen streams a single "-All=" replaces the deletions for each stream.
        EXPECT_EQ(job.front(), "-All=");
        // The round that leaves the settings alone shows their defaults: enableCorrection adds
        // "-F" and ignoreMinorErrors adds "-m", once each.
        EXPECT_EQ(std::count(job.begin(), job.end(), "-F"), setting ? 1 : 0);
        EXPECT_EQ(std::count(job.begin(), job.end(), "-m"), setting ? 1 : 0);
    }
}

TEST(CleanTagValuesTask, NothingIsCleanedWithoutTheToolEngineOrWithoutAValidStream) {
    testsupport::TempDir dir;
    const auto editors = tasktest::readEditors({taggedPhoto(dir, "IMG_1.jpg")});
    tasktest::ToolJobRecorder tool;
    const auto withoutTool =
        tasktest::performed<CleanTagValuesTask>(CleanTagValuesTask::Settings(editors), EngineOption::coreImage());
    EXPECT_EQ(tasktest::errorTexts(*withoutTool), Strings{"Engine is not available"});

    CleanTagValuesTask::Settings invalid(editors);
    // The space makes this a single invalid name, not two streams.
    invalid.streams = {TagStream{"EXIF IPTC"}};
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<CleanTagValuesTask>(std::move(invalid))),
              Strings{"Stream name is invalid: EXIF IPTC"});
    // Once its only name is refused, the task must not go on with an empty list, since that would
    // mean every stream. No job at all shows that it stopped.
    EXPECT_TRUE(tool.jobs.empty());
    EXPECT_EQ(editors[0]->originalValue(artist), "Ann");

    EXPECT_TRUE(
        tasktest::errorTexts(*tasktest::performed<CleanTagValuesTask>(CleanTagValuesTask::Settings({}))).empty());
    EXPECT_EQ(tool.jobs, std::vector<Strings>{Strings{}}); // no editor: a job without files
}

TEST(CleanTagValuesTask, APhotosItemIsCleanedOnACopyThatTakesItsPlace) {
    testsupport::TempDir dir;
    tasktest::SharedFolderLibrary photos(dir / "Library");
    const auto editor = photos.addedEditor(taggedPhoto(dir, "IMG_1.jpg"));
    ASSERT_TRUE(editor);
    // Kept from before the clean, to tell the item's old version from the new one.
    const auto original = editor->source().asset();
    CleanTagValuesTask::Settings settings({editor});
    settings.streams = {TagStream{"EXIF"}};
    const auto task = tasktest::performed<CleanTagValuesTask>(std::move(settings));

    EXPECT_TRUE(tasktest::errorTexts(*task).empty()) << tasktest::errorTexts(*task).front();
    // Still one item with the same identifier: the cleaned copy replaced the old version and was
    // not added beside it. The editor must point to the new version as well.
    const auto items = photos.library->allAssets();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->localIdentifier, original->localIdentifier);
    EXPECT_NE(items[0], original) << "a new version";
    EXPECT_EQ(editor->source().asset(), items[0]);
    const auto file = *photos.library->fileURL(items[0]->localIdentifier);
    EXPECT_EQ(tasktest::toolValue(file, "EXIF:Artist"), "");
    EXPECT_EQ(tasktest::toolValue(file, "XMP:Title"), "Dawn");
    EXPECT_EQ(editor->currentValue(artist), std::nullopt);
    EXPECT_EQ(editor->originalValue(xmpTitle), "Dawn");
}

TEST(CleanTagValuesTask, RefusedPhotosAccessTouchesNoEditor) {
    testsupport::TempDir dir;
    tasktest::SharedFolderLibrary photos(dir / "Library");
    const auto asset = photos.addedEditor(taggedPhoto(dir, "IMG_1.jpg"));
    const auto file = tasktest::readEditors({taggedPhoto(dir, "IMG_2.jpg")})[0];
    ASSERT_TRUE(asset);
    // Access is withdrawn only now, because the item had to be added and read first.
    photos.library->setAuthorizationStatus(platform::PhotoAccessLevel::readWrite,
                                           platform::PhotoAuthorizationStatus::denied);
    tasktest::ToolJobRecorder tool;
    // The plain file comes first and needs no access to the library, yet it must stay untouched
    // too: the refusal ends the whole task before any job is started.
    const auto task = tasktest::performed<CleanTagValuesTask>(CleanTagValuesTask::Settings({file, asset}));
    EXPECT_EQ(tasktest::errorTexts(*task), Strings{"Unauthorized access"});
    EXPECT_TRUE(tool.jobs.empty());
    EXPECT_EQ(asset->originalValue(artist), "Ann");
    EXPECT_EQ(file->originalValue(artist), "Ann");
    EXPECT_EQ(photos.library->changeCount(), 0u);
}

// A clean that finds nothing to delete is no error ("Nothing changed" is the tool's notice): the file stays as it was.
TEST(CleanTagValuesTask, ACleanThatFindsNothingToDeleteNamesNoError) {
    testsupport::TempDir dir;
    const auto file = dir.write("plain.jpg", testsupport::tinyJpeg());
    // Comparing the bytes also catches a rewrite that would leave the tags as they were.
    const auto before = testsupport::readFile(file);
    CleanTagValuesTask::Settings settings(tasktest::readEditors({file}));
    settings.streams = {TagStream{"XMP"}, TagStream{"IPTC"}};
    const auto task = tasktest::performed<CleanTagValuesTask>(std::move(settings));
    EXPECT_EQ(tasktest::errorTexts(*task), Strings{});
    EXPECT_EQ(testsupport::readFile(file), before);
}
