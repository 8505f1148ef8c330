/*
 * Runs SyncTagValuesTask over file editors and folder editors and checks the two routes a copy
 * rule can take. For a file editor the copied value becomes an edit held in the editor; for a
 * folder the rules become arguments of one job for the tool. Tests of the arguments create a
 * ToolJobRecorder before performing the task and then read its jobs, while the last two declare no
 * recorder and check real files in a temporary folder. Errors are read from the finished task, so
 * one run shows both what was applied and what was refused.
 */
#include "Corvane/Kit/Sources/TaskSupport/SyncTagValuesTask.hpp"

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"

#include "../TagEditor/EditorFixtures.hpp"
#include "Corvane/Support/TestTagNames.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "Support/TiffPictures.hpp"
#include "TaskFixtures.hpp"

#include <gtest/gtest.h>

using tasktest::Strings;

namespace {

using testtags::objectName;
using testtags::xmpTitle;
const TagName imageDescription{"EXIF", "ImageDescription"};

// Builds the editor over storage that already holds an ObjectName of "Harbour". The tests pass a
// path they never create, so what they check comes from these stored values and not from a picture
// on disk.
std::shared_ptr<TagEditor> namedPhoto(const std::filesystem::path& path) {
    return ETTagEditor::make(testsupport::storageWithValues(path, {{objectName, "Harbour"}}));
}

} // namespace

TEST(SyncTagValuesTask, FileEditorsTakeTheCopiesAsEditsRuleAfterRule) {
    tasktest::ToolJobRecorder tool;
    const auto editor = namedPhoto("/photos/IMG_1.jpg");
    SyncTagValuesTask::Settings settings({editor});
    // Each rule is a {source, target} pair. "Harbour" goes from ObjectName to Title and from there
    // to ImageDescription, which works only if the rules run in this order. The third rule has a
    // target that cannot be written and the fourth a source without a value; both are passed over
    // without an error.
    settings.tagCopies = {{objectName, xmpTitle},
                          {xmpTitle, imageDescription},
                          {objectName, TagName{"XMP", "NoSuchTag"}},
                          {TagName{"XMP", "NoSuchTag"}, TagName{"XMP", "Subject"}}};
    const auto task = tasktest::performed<SyncTagValuesTask>(std::move(settings));

    EXPECT_EQ(editor->writtenValue(xmpTitle), "Harbour");
    EXPECT_EQ(editor->writtenValue(imageDescription), "Harbour"); // the second rule reads the first one's copy
    // The exact list also proves that neither NoSuchTag nor Subject was written. Its order is not
    // the order of the rules: ImageDescription comes first although it was filled second.
    EXPECT_EQ(editor->writtenTagNames(), (std::vector<TagName>{imageDescription, xmpTitle}));
    EXPECT_TRUE(tasktest::errorTexts(*task).empty());
    EXPECT_EQ(tool.jobs, std::vector<Strings>{Strings{}}); // no folder: the job's request holds nothing
    EXPECT_EQ(task->status(), AbstractTask::Status::completed);
    EXPECT_EQ(task->title(), "Copying tag values");
}

TEST(SyncTagValuesTask, FolderRulesReachTheToolOnlyAsPlainNamesOutsideTheFileSystemTags) {
    testsupport::TempDir dir;
    tasktest::ToolJobRecorder tool;
    const auto file = namedPhoto("/photos/IMG_1.jpg");
    // This folder lies inside the first one, which is read recursively, yet it still gets a
    // command of its own in the job.
    std::filesystem::create_directory(dir / "other");
    // The extensions and the password belong to this folder alone, so -r, -ext and -password may
    // appear in its command but not in that of the second folder.
    const auto first = tasktest::folderEditor(dir.path(), true, std::vector<std::string>{"jpg", "CR2"}, "secret");
    const auto second = tasktest::folderEditor(dir / "other", false);
    SyncTagValuesTask::Settings settings({first, file, second});
    settings.ignoreMinorErrors = false;
    // Of these eight rules, three reach the tool and five are refused. NoSuchTag passes because
    // its name is well formed, even though the file editor cannot write it. FileModifyDate passes
    // too, so the File group is not refused as a whole.
    settings.tagCopies = {{objectName, xmpTitle},
                          {objectName, TagName{"XMP", "NoSuchTag"}},
                          {TagName{"IPTC", "${system('id')}"}, xmpTitle},
                          {objectName, TagName{"XMP dc", "Title"}},
                          {objectName, TagName{"File", "FileName"}},
                          {objectName, TagName{"1system", "Directory"}},
                          {objectName, TagName{"XMP", "symlink#"}},
                          {TagName{"EXIF", "DateTimeOriginal"}, TagName{"File", "FileModifyDate"}}};
    const auto task = tasktest::performed<SyncTagValuesTask>(std::move(settings));

    // The tool's argument names the target first, so the rule {ObjectName, Title} turns into
    // "-XMP:Title<IPTC:ObjectName".
    const Strings copies = {"-XMP:Title<IPTC:ObjectName", "-XMP:NoSuchTag<IPTC:ObjectName",
                            "-File:FileModifyDate<EXIF:DateTimeOriginal"};
    Strings expected = copies;
    for (const std::string part : {"-q", "-charset", "UTF8", "-overwrite_original", "-P", "-r", "-ee", "-b", "-ext",
                                   "jpg", "-ext", "CR2", "-password", "secret"})
        expected.push_back(part);
    expected.push_back(dir.path().string());
    expected.push_back("-execute");
    expected.insert(expected.end(), copies.begin(), copies.end());
    for (const std::string part : {"-q", "-charset", "UTF8", "-overwrite_original", "-P", "-ee", "-b"})
        expected.push_back(part);
    expected.push_back((dir / "other").string());
    expected.push_back("-execute");
    // Both folders share a single job in which "-execute" ends each folder's command. The
    // comparison is exact, so it also shows that "-m" is absent when ignoreMinorErrors is false.
    EXPECT_EQ(tool.jobs, std::vector<Strings>{expected});

    // Each refused rule is reported once, in rule order, although the run covers two folders and a
    // file.
    EXPECT_EQ(tasktest::errorTexts(*task), (Strings{"Tag name is invalid: IPTC:${system('id')} > XMP:Title",
                                                    "Tag name is invalid: IPTC:ObjectName > XMP dc:Title",
                                                    "Tag cannot be set from the files' values: File:FileName",
                                                    "Tag cannot be set from the files' values: 1system:Directory",
                                                    "Tag cannot be set from the files' values: XMP:symlink#"}));
    EXPECT_EQ(file->writtenValue(xmpTitle), "Harbour");
}

TEST(SyncTagValuesTask, MinorErrorsAreIgnoredUnlessTurnedOff) {
    testsupport::TempDir dir;
    // An unset option must act like true; the false case is covered by the exact argument list in
    // the folder test.
    for (const std::optional<bool> ignore : {std::optional<bool>(), std::optional<bool>(true)}) {
        // A fresh recorder for each pass keeps the job count below at one.
        tasktest::ToolJobRecorder tool;
        SyncTagValuesTask::Settings settings({tasktest::folderEditor(dir.path(), false)});
        settings.ignoreMinorErrors = ignore;
        settings.tagCopies = {{objectName, xmpTitle}};
        tasktest::performed<SyncTagValuesTask>(std::move(settings));
        // ASSERT stops the test here, since the next line indexes the first job.
        ASSERT_EQ(tool.jobs.size(), 1u);
        EXPECT_EQ(std::count(tool.jobs[0].begin(), tool.jobs[0].end(), "-m"), 1);
    }
}

TEST(SyncTagValuesTask, NothingHappensWithoutTheToolEngineOrWithoutRules) {
    tasktest::ToolJobRecorder tool;
    const auto editor = namedPhoto("/photos/IMG_1.jpg");
    SyncTagValuesTask::Settings settings({editor});
    settings.tagCopies = {{objectName, xmpTitle}};
    // Settings are passed without a move because the same rules must be valid input: the engine
    // alone accounts for the error.
    const auto withoutTool = tasktest::performed<SyncTagValuesTask>(settings, EngineOption::coreImage());
    EXPECT_EQ(tasktest::errorTexts(*withoutTool), Strings{"Engine is not available"});
    EXPECT_FALSE(editor->isEdited());

    const auto withoutRules = tasktest::performed<SyncTagValuesTask>(
        SyncTagValuesTask::Settings({editor, tasktest::folderEditor("/photos", true)}));
    EXPECT_TRUE(tasktest::errorTexts(*withoutRules).empty());
    EXPECT_FALSE(editor->isEdited());
    // The recorder spans both runs, so this covers the missing engine as well as the empty rule
    // list.
    EXPECT_TRUE(tool.jobs.empty());
}

TEST(SyncTagValuesTask, RealToolCopiesInTheFolderFilesAndLeavesTheEditedFileAlone) {
    testsupport::TempDir dir;
    const auto top = dir.write("folder/top.jpg", testsupport::tinyJpeg());
    const auto nested = dir.write("folder/sub/nested.jpg", testsupport::tinyJpeg());
    const auto single = dir.write("single.jpg", testsupport::tinyJpeg());
    const auto unnamed = dir.write("folder/unnamed.jpg", testsupport::tinyJpeg());
    for (const auto& [file, name] : {std::pair{top, "Top"}, {nested, "Nested"}, {single, "Single"}})
        testsupport::exiftool({"-q", "-overwrite_original", "-IPTC:ObjectName=" + std::string(name), file.string()});
    // Read after the names are written, so that any later difference in the bytes would come from
    // the task.
    const std::string singleBytes = testsupport::readFile(single);

    const auto editors = tasktest::readEditors({single});
    ASSERT_EQ(editors.size(), 1u);
    SyncTagValuesTask::Settings settings({tasktest::folderEditor(dir / "folder", true), editors[0]});
    settings.tagCopies = {{objectName, xmpTitle}};
    const auto task = tasktest::performed<SyncTagValuesTask>(std::move(settings));

    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(tasktest::errorTexts(*task).empty()) << tasktest::errorTexts(*task).front();
    EXPECT_EQ(tasktest::toolValue(top, "XMP:Title"), "Top");
    EXPECT_EQ(tasktest::toolValue(nested, "XMP:Title"), "Nested");
    // A file without an ObjectName gets no Title, and the task reports no error for it.
    EXPECT_EQ(tasktest::toolValue(unnamed, "XMP:Title"), "");
    // The copy for the single file stays in its editor as an edit; performing the task does not
    // save it to disk.
    EXPECT_EQ(testsupport::readFile(single), singleBytes);
    EXPECT_EQ(editors[0]->writtenValue(xmpTitle), "Single");
}

TEST(SyncTagValuesTask, NoRuleSetsWhatDescribesThePictureOfAFileOrOfAFoldersFiles) {
    testsupport::TempDir dir;
    const auto inFolder = dir.write("folder/picture.tif", testsupport::packBitsTiff());
    const auto single = dir.write("single.tif", testsupport::packBitsTiff());
    for (const auto& file : {inFolder, single})
        testsupport::exiftool(
            {"-q", "-overwrite_original", "-EXIF:ExifImageWidth=200", "-EXIF:Artist=Ann", file.string()});
    // Taken after the setup has written its tags and before the task runs, so the later comparison
    // isolates the task's effect.
    const auto layout = testsupport::pictureLayout(inFolder);
    const auto editors = tasktest::readEditors({single});
    SyncTagValuesTask::Settings settings({tasktest::folderEditor(dir / "folder", false), editors[0]});
    const TagName imageWidth{"EXIF", "ImageWidth"};
    // The first rule must be dropped and the second kept, on both the folder route and the file
    // route.
    settings.tagCopies = {{TagName{"EXIF", "ExifImageWidth"}, imageWidth}, {TagName{"EXIF", "Artist"}, xmpTitle}};
    const auto task = tasktest::performed<SyncTagValuesTask>(std::move(settings));

    EXPECT_EQ(tasktest::errorTexts(*task),
              Strings{"EXIF Image Width describes each file's own picture (its size, compression or layout), which no "
                      "other tag may set: the copy EXIF:ExifImageWidth > EXIF:ImageWidth is left out"})
        << "once for the files and the folders";
    EXPECT_EQ(testsupport::pictureLayout(inFolder), layout);
    EXPECT_EQ(tasktest::toolValue(inFolder, "XMP:Title"), "Ann") << "the other rules apply";
    EXPECT_FALSE(editors[0]->isValueEdited(imageWidth));
    EXPECT_EQ(editors[0]->writtenValue(xmpTitle), "Ann");
}
