/*
 * Saves tag edits into real picture files in a temporary folder and compares three witnesses
 * afterwards: the errors the task gives, the tags or bytes on disk, and the state of the editors.
 * In the usual path an import makes the editors, the test sets values on them, the save writes
 * them, and the tool reads the file again independently of the editors. An editor whose file was
 * confirmed has its written values folded into its original values and is no longer edited, while
 * one whose file failed keeps its edit pending for a later save. Two tests look at parts of this
 * alone: one folds a snapshot without a save, another records the tool's arguments without running
 * it.
 */
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/CGTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskErrorLines.hpp"
#include "Platform/ManualMainQueue.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagStorages/XMPCopyFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Corvane/TaskSupport/ToolChild.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ImmutableFlag.hpp"
#include "Support/ScopedExtraArguments.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using Strings = std::vector<std::string>;
using Editors = std::vector<std::shared_ptr<TagEditor>>;

namespace {

using testtags::objectName;
using testtags::xmpTitle;

/// The editors of the files, read by the import with the engines given, in the files' order.
Editors importEditors(const std::vector<std::filesystem::path>& files, EngineOption engines = EngineOption::all()) {
    std::vector<TagStorageSource> sources;
    for (const auto& file : files)
        sources.emplace_back(file, nullptr, std::nullopt);
    // An import error fails the test here, at its cause, and not later at a value that is missing.
    const auto task = tasktest::performed<ImportTagEditorsTask>(ImportTagEditorsTask::Settings(sources), engines);
    EXPECT_EQ(tasktest::errorTexts(*task), Strings{});
    // The editors are picked by URL, file after file, because the tests address them by position:
    // with {good, cut}, editors[1] has to be the editor of "cut.heic" in whatever order the task
    // lists them.
    Editors editors;
    for (const auto& file : files)
        for (const auto& editor : task->importedEditors())
            if (editor->source().url() == file)
                editors.push_back(editor);
    // A file that got no editor, or two, shows up here as a wrong count. The check does not stop
    // the caller, which goes on with the list as it is.
    EXPECT_EQ(editors.size(), files.size());
    return editors;
}

/// Saves the editors with the default settings; gives the task's errors.
using tasktest::save;

/// The tags as the tool reads them from the file now.
nlohmann::json toolTitles(const std::filesystem::path& file) {
    // With "-j" the tool prints an array of one object per file, hence at(0). "-G" puts the group
    // before the name, so the keys are "XMP:Title" and "IPTC:ObjectName", and a tag the file lacks
    // has no key at all.
    return nlohmann::json::parse(testsupport::exiftool({"-j", "-G", "-XMP:Title", "-IPTC:ObjectName", file.string()}))
        .at(0);
}

// A missing key and an empty value both give "". The value must be a JSON string: get() throws for
// a number, and the tool prints a title made of digits alone as a number.
std::string text(const nlohmann::json& object, const std::string& key) {
    return object.contains(key) ? object.at(key).get<std::string>() : "";
}

} // namespace

TEST(SaveTagEditorsTask, WritesTheEditsOfAnEditionTaskThroughTheTool) {
    testsupport::TempDir dir;
    const auto first = dir.write("first.jpg", testsupport::tinyJpeg());
    const auto second = dir.write("second.jpg", testsupport::tinyJpeg());
    const Editors editors = importEditors({first, second});

    {
        // The queue lives in an inner scope around the edition task, so it is gone again before
        // the save runs. Work posted to it waits until drain(), which is why the errors are looked
        // at after that call.
        platform::ManualMainQueue mainQueue;
        const auto edition = std::make_shared<EditionTask>(editors, [](const std::shared_ptr<TagEditor>& editor) {
            editor->setValue("Title of " + editor->filename(), xmpTitle);
            editor->setValue("Name of " + editor->filename(), objectName);
        });
        edition->perform();
        mainQueue.drain();
        EXPECT_TRUE(edition->errors().empty());
    }
    // Without a pending edit the save would have nothing to write, so the test stops here.
    ASSERT_TRUE(editors[0]->isEdited());

    const auto task = tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors));
    EXPECT_EQ(tasktest::errorTexts(*task), Strings{});
    EXPECT_EQ(task->progress(), 1.0);
    // The expected texts hold the file's own name, so values written into the wrong file would
    // show: "first.jpg" must read "Title of first.jpg", not the title of "second.jpg".
    for (const auto& file : {first, second}) {
        const auto values = toolTitles(file);
        EXPECT_EQ(text(values, "XMP:Title"), "Title of " + file.filename().string());
        EXPECT_EQ(text(values, "IPTC:ObjectName"), "Name of " + file.filename().string());
    }
    // A confirmed save moves what was written into the original values. The new title is then what
    // the editor takes the file to hold, and it is no edit any more.
    for (const auto& editor : editors) {
        EXPECT_FALSE(editor->isEdited());
        EXPECT_EQ(editor->originalValue(xmpTitle), "Title of " + editor->filename());
    }
}

TEST(SaveTagEditorsTask, AFileTheToolRefusesKeepsItsEditsPendingWithOneError) {
    testsupport::TempDir dir;
    const auto good = dir.write("good.jpg", testsupport::tinyJpeg());
    // The extension promises a JPEG but the bytes are plain text, so the tool fails on the
    // content. The import still gives an editor for it, which importEditors() checks.
    const auto text = dir.write("notes.jpg", "only text in a file named like a JPEG\n");
    const Editors editors = importEditors({good, text});
    for (const auto& editor : editors)
        editor->setValue("Saved?", xmpTitle);

    const Strings errors = save(editors);
    // An ASSERT, because front() on an empty list is undefined; the next line may run only when
    // there is an error to look at.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("notes.jpg"), std::string::npos) << errors.front();

    // The path named "text" hides the helper text() within this test, so the title is read with
    // value() and its default of "".
    EXPECT_EQ(toolTitles(good).value("XMP:Title", ""), "Saved?");
    EXPECT_FALSE(editors[0]->isEdited());
    EXPECT_TRUE(editors[1]->isEdited());
    // The refused edit is kept whole: the typed value is still the written one, and the original
    // value stays empty because the file never held a title.
    EXPECT_EQ(editors[1]->writtenValue(xmpTitle), "Saved?");
    EXPECT_FALSE(editors[1]->originalValue(xmpTitle));
}

TEST(SaveTagEditorsTask, AFileTheToolWouldCutIsAnErrorAndStaysAsItWas) {
    testsupport::TempDir dir;
    const auto good = dir.write("good.jpg", testsupport::tinyJpeg());
    const auto cut = dir.write("cut.heic", testsupport::oversizedMetaHeic());
    const Editors editors = importEditors({good, cut});
    const TagName artist("EXIF", "Artist");
    const TagName description("EXIF", "ImageDescription");
    // Both files get the same two edits, so the different outcome comes from the files and not
    // from what is written.
    for (const auto& editor : editors) {
        editor->setValue("Test", artist);
        editor->setValue("About", description);
    }

    const Strings errors = save(editors);
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    // The expected text is the tool's own remark about bytes it dropped, followed by the path. The
    // save has to treat that remark as a failure of this file, although it speaks of garbage and
    // not of an error.
    EXPECT_NE(errors.front().find("Deleted garbage at end of file (76 bytes) - " + cut.string()), std::string::npos)
        << errors.front();
    // The fixture is built anew for the comparison, so the file must match its first bytes
    // exactly, not merely still open as an image.
    EXPECT_EQ(testsupport::readFile(cut), testsupport::oversizedMetaHeic());
    EXPECT_TRUE(editors[1]->isEdited());
    EXPECT_EQ(editors[1]->writtenValue(artist), "Test");
    EXPECT_EQ(tasktest::toolValue(good, "EXIF:Artist"), "Test");
    EXPECT_FALSE(editors[0]->isEdited());
}

// The tool would keep one of the two cities of the packet (the one a read does not show): that file keeps its edit
// pending and its bytes, the other file of the save is saved.
TEST(SaveTagEditorsTask, AFileWhoseXMPHoldsATagTwiceStaysAsItWasThroughAnotherXMPEditWithItsError) {
    testsupport::TempDir dir;
    const auto good = dir.write("good.jpg", testsupport::tinyJpeg());
    // The packet holds two descriptions of the same namespace, each with a City of its own. That
    // makes one tag with two values, "Paris" first and "Lyon" second, though City is meant to have
    // one.
    const auto twice = storagetest::jpegWithXMP(
        dir, "twice.jpg",
        storagetest::xmpPacket(
            storagetest::xmpDescription(storagetest::photoshopNamespace, "<photoshop:City>Paris</photoshop:City>") +
            storagetest::xmpDescription(storagetest::photoshopNamespace, "<photoshop:City>Lyon</photoshop:City>")));
    const auto bytes = testsupport::readFile(twice);
    const Editors editors = importEditors({good, twice});
    const TagName city("XMP", "City");
    // The read shows the second city, while the message below says the tool would keep the first.
    // A write of the title alone would thus silently change the city the user sees.
    EXPECT_EQ(editors[1]->originalValue(city), "Lyon");
    for (const auto& editor : editors)
        editor->setValue("New title", xmpTitle);

    const Strings errors = save(editors);
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    // The message must list both values in the packet's order, name the one that would remain, and
    // say how to get past it: edit or clear the tag. The path closes the text, so the user knows
    // which file is meant.
    EXPECT_NE(
        errors.front().find(R"((XMP-photoshop:City "Paris", "Lyon" would become "Paris"); edit or clear them )"
                            "to save the file with one value each (the value shown, typed again or forced, becomes "
                            "that one value) - " +
                            twice.string()),
        std::string::npos)
        << errors.front();
    // The comparison sits inside EXPECT_TRUE, so a mismatch does not print the bytes of a whole
    // picture.
    EXPECT_TRUE(testsupport::readFile(twice) == bytes);
    EXPECT_TRUE(editors[1]->isEdited());
    EXPECT_EQ(editors[1]->originalValue(city), "Lyon");
    EXPECT_EQ(text(toolTitles(good), "XMP:Title"), "New title");
    EXPECT_FALSE(editors[0]->isEdited());
}

// The city a read shows is one value of two, as the read found: typed, typed again after a clear, or forced, it is an
// edit on a file just opened as after a save that another XMP edit made fail, which the next save writes as the
// city's one value.
TEST(SaveTagEditorsTask, TheShownValueOfAnXMPTagHeldTwiceTypedOrForcedIsTheOneTheFileKeeps) {
    const TagName city("XMP", "City");
    // Three ways to say that the shown city is the wanted one. The functions capture the city by
    // reference, so it has to be declared before them and outlive the loops.
    const struct {
        const char* name;
        std::function<void(TagEditor&)> keep;
    } cases[] = {
        {"typed", [&](TagEditor& editor) { editor.setValue("İzmir", city); }},
        {"cleared and typed again",
         [&](TagEditor& editor) {
             // Clearing first makes the second call a change back to the value the read found. It
             // must not be taken as undoing the edit, since the file still holds two cities.
             editor.setValue("", city);
             editor.setValue("İzmir", city);
         }},
        {"forced", [&](TagEditor& editor) { editor.forceValue(city); }},
    };
    // Three ways in two states give six runs, each with a folder and a file of its own, so no run
    // sees what an earlier one saved.
    for (const auto& c : cases)
        for (const bool failedFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (failedFirst ? ", after a failed save" : ", on the file just opened"));
            testsupport::TempDir dir;
            const auto twice = storagetest::jpegWithXMP(
                dir, "twice.jpg",
                storagetest::xmpPacket(storagetest::xmpDescription(
                    storagetest::photoshopNamespace,
                    "<photoshop:City>Ankara</photoshop:City><photoshop:City>İzmir</photoshop:City>")));
            const auto bytes = testsupport::readFile(twice);
            const auto editor = importEditors({twice}).front();
            // Everything below rests on the read showing the second city, "İzmir". Typing that
            // same text equals the original value, which for a tag held once would be no edit.
            ASSERT_EQ(editor->originalValue(city), "İzmir");
            editor->setValue("New title", xmpTitle);
            // The failed save leaves the title pending, so the later save has both the title and
            // the city to write in either state.
            if (failedFirst) {
                const Strings errors = save({editor});
                ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
                EXPECT_NE(errors.front().find(R"(XMP-photoshop:City "Ankara", "İzmir" would become "Ankara")"),
                          std::string::npos)
                    << errors.front();
                EXPECT_TRUE(testsupport::readFile(twice) == bytes);
            }

            c.keep(*editor);
            // The value equals the one shown and still counts as an edit, because writing it
            // reduces two values to one.
            EXPECT_TRUE(editor->isValueEdited(city));
            EXPECT_EQ(save({editor}), Strings{});
            // "-a" makes the tool print duplicates too and "-s3" prints bare values, one to a
            // line. Had both cities survived, there would be three lines and not two.
            EXPECT_EQ(testsupport::exiftool({"-a", "-s3", "-XMP-photoshop:City", "-XMP:Title", twice.string()}),
                      "İzmir\nNew title\n");
            EXPECT_FALSE(editor->isEdited());
            // The same call that made an edit before the save makes none now: the file holds a
            // single city equal to the typed one, so the editor must have dropped its knowledge of
            // the second value.
            editor->setValue("İzmir", city);
            EXPECT_FALSE(editor->isValueEdited(city)) << "saved, the city has one value";
        }
}

TEST(SaveTagEditorsTask, ImageEngineEditorsAreWrittenOneByOne) {
    testsupport::TempDir dir;
    const auto first = dir.write("first.jpg", testsupport::tinyJpeg());
    const auto broken = dir.write("broken.jpg", testsupport::tinyJpeg());
    const Editors editors = importEditors({first, broken}, EngineOption::coreImage());
    // The cast proves that the engine option had its effect. With tool editors the rest could pass
    // without touching the path this test is for.
    ASSERT_TRUE(std::dynamic_pointer_cast<CGTagEditor>(editors[0]));
    const TagName artist("EXIF", "Artist");
    for (const auto& editor : editors)
        editor->setValue("Someone", artist);
    // The second file stops being an image between reading and saving.
    std::filesystem::resize_file(broken, 0);

    // The emptied file gives one error, and the other file is still written: a failure of one
    // image does not undo or stop the save of its neighbour.
    EXPECT_EQ(save(editors).size(), 1u);
    EXPECT_EQ(tasktest::toolValue(first, "EXIF:Artist"), "Someone");
    EXPECT_FALSE(editors[0]->isEdited());
    EXPECT_EQ(editors[1]->writtenValue(artist), "Someone");
}

TEST(SaveTagEditorsTask, EditorsOfAnotherKindStopTheSaveBeforeAnyWrite) {
    // A concrete editor that is neither of the kinds the save knows. It adds no behaviour, so its
    // type is all that sets it apart.
    class OtherEditor : public TagEditor {
    public:
        explicit OtherEditor(TagStorage storage)
            : TagEditor(std::move(storage)) {}
    };
    testsupport::TempDir dir;
    const auto file = dir.write("a.jpg", testsupport::tinyJpeg());
    const Editors tool = importEditors({file});
    tool[0]->setValue("Never", xmpTitle);
    // The tool's editor comes first on purpose of the check: a save that met the unknown kind only
    // when it reached it would already have written "Never" into the file.
    const Editors editors = {tool[0], std::make_shared<OtherEditor>(TagStorage(TagStorageSource(file, nullptr, {})))};

    // The whole save ends in a single error that names no file, since it concerns the request and
    // not one picture.
    EXPECT_EQ(save(editors), Strings{"Editor is not supported"});
    EXPECT_TRUE(tool[0]->isEdited());
    EXPECT_EQ(toolTitles(file).value("XMP:Title", ""), "");
}

TEST(SaveTagEditorsTask, OnlyTheSavedSnapshotIsFoldedIntoTheOriginalValues) {
    testsupport::TempDir dir;
    const auto file = dir.write("a.jpg", testsupport::tinyJpeg());
    const auto editor = importEditors({file}).front();
    editor->setValue("Saved", xmpTitle);
    editor->setValue("Saved too", objectName);
    // The snapshot is a copy of the storage, so the title typed after it does not reach it. It
    // stands for what a running save is writing.
    const TagStorage snapshot = editor->storage();
    // Edited while the snapshot was being written.
    editor->setValue("Typed meanwhile", xmpTitle);

    // The snapshot's values become the original ones, tag by tag. The title's written value "Typed
    // meanwhile" differs from the folded "Saved" and stays pending; the object name's written
    // value equals "Saved too", so that edit is done.
    editor->flushChanges(snapshot.writtenValues());
    EXPECT_EQ(editor->originalValue(xmpTitle), "Saved");
    EXPECT_EQ(editor->writtenValue(xmpTitle), "Typed meanwhile");
    EXPECT_EQ(editor->originalValue(objectName), "Saved too");
    EXPECT_FALSE(editor->isValueEdited(objectName));
}

namespace {

/// A tool editor of the file as it is on disk, without reading it, with the title edited.
std::shared_ptr<TagEditor> titledEditor(const std::filesystem::path& file, const std::string& title) {
    // The storage holds no original values, since nothing is read. The title has to be set before
    // the storage is moved into the editor.
    TagStorage storage(TagStorageSource(file, nullptr, std::nullopt));
    storage.setValue(title, xmpTitle);
    return ETTagEditor::make(std::move(storage));
}

using tasktest::holds;

} // namespace

TEST(SaveTagEditorsTask, ARefusedFileAndAKilledToolLeaveEveryUnconfirmedFilePending) {
    testsupport::TempDir dir;
    const auto first = dir.write("first.jpg", testsupport::tinyJpeg());
    const auto refused = dir.write("refused.jpg", "only text in a file named like a JPEG\n");
    const auto after = dir.write("after.jpg", testsupport::tinyJpeg());
    const auto last = dir.write("last.jpg", testsupport::tinyJpeg());
    // Before it writes "after.jpg" the tool waits at a gate: the test knows where the tool is when it kills it.
    const testsupport::ScopedExtraArguments condition(tasktest::gateCondition(dir / "gate", "after.jpg"));
    Editors editors;
    for (const auto& file : {first, refused, after, last})
        editors.push_back(titledEditor(file, "Saved?"));

    // The task is made by hand, because the test needs it while it is still running: the kill
    // comes from outside, once the tool has reached the gate.
    const auto task = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors));
    ASSERT_TRUE(tasktest::performKillingAtTheGate(task, dir / "gate"));

    const Strings errors = tasktest::errorTexts(*task);
    // Both kinds of failure have to be reported together: the tool's complaint about the text
    // file, which came before the kill, and the end of the tool itself, signal 9 being SIGKILL.
    EXPECT_TRUE(holds(errors, "Not a valid JPG")) << testing::PrintToString(errors);
    EXPECT_TRUE(holds(errors, "ended by signal 9")) << testing::PrintToString(errors);
    // The file at the gate and the one behind it are each named, because nothing confirmed that
    // they were written.
    for (const auto& file : {after, last})
        EXPECT_TRUE(holds(errors, "ExifTool stopped before it had written the file - " + file.string()))
            << testing::PrintToString(errors);
    // This file was written before the tool was killed, and the later crash must not put its edit
    // back to pending.
    EXPECT_EQ(toolTitles(first).value("XMP:Title", ""), "Saved?");
    EXPECT_FALSE(editors[0]->isEdited());
    // Starts at 1 to pass over the saved file. The refused one and the two never reached all keep
    // the typed title as written value and have no original one.
    for (size_t i = 1; i < editors.size(); ++i) {
        EXPECT_EQ(editors[i]->writtenValue(xmpTitle), "Saved?") << editors[i]->filename();
        EXPECT_FALSE(editors[i]->originalValue(xmpTitle)) << editors[i]->filename();
    }
    for (const auto& file : {after, last})
        EXPECT_EQ(toolTitles(file).value("XMP:Title", ""), "") << file;
}

TEST(SaveTagEditorsTask, ABatchOfFiftyFilesIsOneToolCommand) {
    testsupport::TempDir dir;
    Editors editors;
    for (int i = 0; i < 50; ++i)
        editors.push_back(titledEditor(dir.write("f" + std::to_string(i) + ".jpg", testsupport::tinyJpeg()), "T"));
    // The recorder has to exist before the save, whose jobs it takes instead of the tool. The
    // errors of that save are ignored here; only the arguments matter.
    tasktest::ToolJobRecorder recorder;
    save(editors);
    ASSERT_FALSE(recorder.jobs.empty());
    const auto& job = recorder.jobs.front();
    // One "-execute" ends one command, so a count of 1 for 50 files means a single command for all
    // of them. The count of each path shows that no file is missing or named twice.
    EXPECT_EQ(std::count(job.begin(), job.end(), "-execute"), 1);
    for (const auto& editor : editors)
        EXPECT_EQ(std::count(job.begin(), job.end(), editor->source().url().string()), 1) << editor->filename();
    // The recorder confirmed nothing: nothing counts as saved.
    for (const auto& editor : editors)
        EXPECT_TRUE(editor->isEdited());
}

TEST(SaveTagEditorsTask, AFileNameEndingInABlankIsImportedAndSaved) {
    testsupport::TempDir dir;
    // The blank is part of the name, after the extension. Any step that trimmed it on the way to
    // the tool would ask for "trail.jpg", a file that does not exist.
    const auto file = dir.write("trail.jpg ", testsupport::tinyJpeg());
    const Editors editors = importEditors({file});
    ASSERT_EQ(editors.size(), 1u);
    editors[0]->setValue("Trailing", xmpTitle);
    EXPECT_EQ(save(editors), Strings{});
    EXPECT_EQ(toolTitles(file).value("XMP:Title", ""), "Trailing");
    EXPECT_FALSE(editors[0]->isEdited());
}

TEST(SaveTagEditorsTask, FilesThatCannotBeReplacedGiveOneLineEachWithTheReason) {
    testsupport::TempDir dir;
    std::vector<std::filesystem::path> files;
    // The files stand for four situations: one that can be written, two that are immutable
    // themselves, and one without a flag inside an immutable folder. The good one is first, so the
    // loop at the end can start at index 1.
    for (const char* name : {"good.jpg", "first.jpg", "second.jpg", "Locked/inside.jpg"})
        files.push_back(dir.write(name, testsupport::tinyJpeg()));
    // The names are references to the elements of the vector, so it must not grow or shrink after
    // this line.
    const auto& [good, first, second, inside] = std::tie(files[0], files[1], files[2], files[3]);
    const Editors editors = importEditors(files);
    for (const auto& editor : editors)
        editor->setValue("Saved?", xmpTitle);
    // The flags are set after the import and the edits, so they hinder the save alone. They are
    // declared after the folder and so are destroyed before it, which lets the folder be removed
    // at the end.
    const testsupport::ImmutableFlag firstFlag(first);
    const testsupport::ImmutableFlag secondFlag(second);
    const testsupport::ImmutableFlag folderFlag(dir / "Locked");
    if (!firstFlag.isSet() || !secondFlag.isSet() || !folderFlag.isSet())
        GTEST_SKIP() << "the file system or the process sets no immutable flag here";

    const auto task = tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors));
    // The task's errors are turned into lines first, because the rule tested is one line for a
    // file, whatever number of errors lies behind it. Three blocked files must give three lines.
    const auto lines = taskErrorLines(task->errors());
    ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
    const std::pair<std::filesystem::path, const char*> expected[] = {
        {first, "(the file is immutable)"}, {second, "(the file is immutable)"}, {inside, "(its folder is immutable)"}};
    // The lines are searched by path and not by position, so their order is free. For "inside.jpg"
    // the reason names the folder, as the file itself carries no flag.
    for (const auto& [file, reason] : expected) {
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(file.string()) != std::string::npos;
        });
        ASSERT_NE(found, lines.end()) << file;
        EXPECT_NE(found->find(reason), std::string::npos) << *found;
    }
    EXPECT_EQ(toolTitles(good).value("XMP:Title", ""), "Saved?");
    EXPECT_FALSE(editors[0]->isEdited());
    for (size_t index = 1; index < editors.size(); ++index)
        EXPECT_TRUE(editors[index]->isEdited());
}

// After a save the editor holds what a fresh read of the file gives: the text the tool made of a value (a country's
// three-letter code in IPTC), each new value with its group, the file's names and dates; the next save of another
// edit is accepted.
TEST(SaveTagEditorsTask, ASavedEditorHoldsWhatTheFileReadsAndSavesAgain) {
    testsupport::TempDir dir;
    const auto file = dir.write("a.jpg", testsupport::tinyJpeg());
    const auto editor = importEditors({file}).front();
    const TagName countryCode("IPTC", "Country-PrimaryLocationCode");
    const TagName artist("EXIF", "Artist");
    const TagName subject("XMP", "Subject");
    const TagName fileName("File", "FileName");
    editor->setValue("JP", countryCode);
    editor->setValue("Anna", artist);
    editor->setValue("harbour", subject);
    EXPECT_EQ(save({editor}), Strings{});
    // A second import gives independent editors of the saved file. The saved editor has to agree
    // with them although nobody asked it to read the file again.
    const auto fresh = importEditors({file}).front();
    // The file name is among the tags although it was not edited: the saved editor must also be
    // right about values that the save did not set.
    for (const auto& name : {countryCode, artist, subject, fileName}) {
        SCOPED_TRACE(name.rawValue());
        EXPECT_EQ(editor->originalValue(name), fresh->originalValue(name));
        EXPECT_EQ(editor->storage().originalGroups(name), fresh->storage().originalGroups(name));
    }
    // The typed "JP" comes back as "JPN". An editor that simply kept the typed text would fail
    // here.
    EXPECT_EQ(editor->originalValue(countryCode), "JPN");
    EXPECT_EQ(editor->storage().originalGroups(artist), Strings{"IFD0"});
    EXPECT_FALSE(editor->isEdited());
    // A second edit shows that the editor's refreshed state fits the file on disk, so the next
    // save is not turned down.
    editor->setValue("Title", xmpTitle);
    EXPECT_EQ(save({editor}), Strings{});
    EXPECT_EQ(text(toolTitles(file), "XMP:Title"), "Title");
}

// A save that the tool finds nothing to change in (a clear of a tag the file lacks) is no error: the file holds what
// it was given and its edit is done.
TEST(SaveTagEditorsTask, AFileTheToolFindsNothingToChangeInIsSaved) {
    testsupport::TempDir dir;
    const auto file = dir.write("a.jpg", testsupport::tinyJpeg());
    const auto before = testsupport::readFile(file);
    const auto editor = importEditors({file}).front();
    const TagName documentName("EXIF", "DocumentName");
    ASSERT_FALSE(editor->originalValue(documentName));
    // Clears a tag that has no value. The assertion after it makes sure that this counts as an
    // edit, otherwise the save would have nothing to pass to the tool and would prove little.
    editor->unsafeSetValue("", documentName);
    ASSERT_TRUE(editor->isEdited());
    EXPECT_EQ(save({editor}), Strings{});
    EXPECT_FALSE(editor->isEdited());
    // The edit is finished without a change: not even an equal picture with other bytes is
    // accepted.
    EXPECT_EQ(testsupport::readFile(file), before);
}
