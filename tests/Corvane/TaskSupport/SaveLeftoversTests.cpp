#include "Corvane/Kit/Sources/TaskSupport/SaveLeftovers.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETOriginalFiles.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageWriter.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageWriter.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Platform/FileHold.hpp"
#include "Platform/ReplacementFile.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

Strings entriesOf(const std::filesystem::path& folder) {
    Strings names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<TagStorageSource> sourcesOf(const std::vector<std::filesystem::path>& urls) {
    std::vector<TagStorageSource> sources;
    for (const auto& url : urls)
        sources.emplace_back(url, nullptr, std::nullopt);
    return sources;
}

/// The editor of the file as the open makes it with the engines given.
std::shared_ptr<TagEditor> opened(const std::filesystem::path& file, EngineOption engines) {
    const auto task =
        tasktest::performed<ImportTagEditorsTask>(ImportTagEditorsTask::Settings(sourcesOf({file})), engines);
    EXPECT_EQ(task->importedEditors().size(), 1u);
    return task->importedEditors().empty() ? nullptr : task->importedEditors().front();
}

/// Saves an edit of the editor with the engines given.
void editAndSave(const std::shared_ptr<TagEditor>& editor, EngineOption engines) {
    ASSERT_TRUE(editor);
    editor->setValue("Someone", testtags::artist);
    const auto saved = tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({editor}), engines);
    EXPECT_EQ(tasktest::errorTexts(*saved), Strings{});
}

/// A save stopped by a crash: a child process makes the state of a save between its start and its end and, while it
/// holds it, calls `holdHere`, which waits; the test kills it as a crash would. It goes with the test, also when a
/// check stops it early.
class CrashedSave {
public:
    using HoldHere = std::function<void()>;

    explicit CrashedSave(const std::function<void(const HoldHere& holdHere)>& state) {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            state([&] {
                (void)!write(ready[1], "x", 1);
                pause();
            });
            _exit(0);
        }
        close(ready[1]);
        char byte = 0;
        made_ = child_ > 0 && read(ready[0], &byte, 1) == 1;
        close(ready[0]);
    }
    ~CrashedSave() { crash(); }
    CrashedSave(const CrashedSave&) = delete;
    CrashedSave& operator=(const CrashedSave&) = delete;

    /// Whether the child made the state and waits.
    bool isRunning() const { return made_ && child_ > 0; }
    /// Kills the child; whether it died of the kill.
    bool crash() {
        if (child_ <= 0 || kill(child_, SIGKILL) != 0)
            return false;
        int status = 0;
        const bool died = waitpid(child_, &status, 0) == child_ && WIFSIGNALED(status);
        child_ = 0;
        return died;
    }

private:
    pid_t child_ = -1;
    bool made_ = false;
};

} // namespace

// A save of either engine, or an open, of a file of the folder removes the leftovers of our saves that nobody
// holds, and nothing else: not another name, not a folder, not what a running save holds.
TEST(SaveLeftovers, ASaveOrOpenRemovesOnlyOurLeftoversThatNoRunningSaveHolds) {
    struct Trigger {
        std::string name;
        /// Given the file and what makes the leftovers.
        std::function<void(const std::filesystem::path&, const std::function<void()>&)> run;
    };
    const auto save = [](EngineOption engines) {
        return [engines](const std::filesystem::path& file, const std::function<void()>& leave) {
            const auto editor = opened(file, engines);
            leave();
            editAndSave(editor, engines);
        };
    };
    const auto open = [](bool folder) {
        return [folder](const std::filesystem::path& file, const std::function<void()>& leave) {
            leave();
            ImportTagEditorsTask::Settings settings(sourcesOf({folder ? file.parent_path() : file}));
            settings.unfoldFolders = folder;
            tasktest::performed<ImportTagEditorsTask>(settings);
        };
    };
    const std::vector<Trigger> triggers = {{"tool save", save(EngineOption::exifTool())},
                                           {"image save", save(EngineOption::coreImage())},
                                           {"open of the folder's files", open(true)},
                                           {"open of a file", open(false)}};
    for (const auto& trigger : triggers) {
        SCOPED_TRACE(trigger.name);
        testsupport::TempDir dir;
        const auto photo = testsupport::taggedTinyJpeg(dir, "photo.jpg", {"-EXIF:Artist=Ann"});
        const Strings stale = {".photo.jpg.original-kept", ".gone.jpg.original-kept", ".photo.jpg.lumora-image-Ab12Cd",
                               ".other.jpg.lumora-image-Zz99yY"};
        const Strings held = {".busy.jpg.original-kept", ".busy.jpg.lumora-image-Hh00hh"};
        const Strings strangers = {"photo.jpg.original-kept",
                                   ".photo.jpg.original-kept.bak",
                                   ".original-kept",
                                   ".photo.jpg.lumora-image-toolong7",
                                   "photo.jpg.lumora-image-Ab1",
                                   "unrecorded.jpg_exiftool_tmp",
                                   "recorded-elsewhere.jpg_exiftool_tmp"};
        // The copies a tool of ours recorded (its record a second name of the copy) and then left, stopped, or still
        // writes; a record whose copy is gone, and one that names another file than the copy.
        const Strings recorded = {"left.jpg", "busy.jpg"};
        std::vector<platform::FileHold> holds;
        const auto leave = [&] {
            for (const auto& name : stale)
                dir.write(name, "left by a stopped save");
            for (const auto& name : held) {
                holds.emplace_back(dir.write(name, "being written"));
                ASSERT_TRUE(holds.back().isHeld());
            }
            for (const auto& name : strangers)
                dir.write(name, "not ours");
            std::filesystem::create_directories(dir / ".folder.jpg.original-kept");
            for (const auto& name : recorded) {
                const auto copy = dir.write(name + "_exiftool_tmp", "a copy of our tool's");
                std::filesystem::create_hard_link(copy, dir / ("." + name + ".tool-copy"));
            }
            holds.emplace_back(dir / ".busy.jpg.tool-copy");
            ASSERT_TRUE(holds.back().isHeld());
            dir.write(".renamed.jpg.tool-copy", "the copy was renamed over its file");
            dir.write(".recorded-elsewhere.jpg.tool-copy", "another file");
        };

        trigger.run(photo, leave);

        Strings expected = strangers;
        expected.insert(expected.end(), held.begin(), held.end());
        expected.insert(expected.end(),
                        {".folder.jpg.original-kept", "photo.jpg", ".busy.jpg.tool-copy", "busy.jpg_exiftool_tmp"});
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entriesOf(dir.path()), expected);
    }
}

// A save killed while it holds its second name of a file and a new copy of another leaves both; they stay while it
// runs, and the next save in the folder removes them once it is dead, the other file as it was.
TEST(SaveLeftovers, WhatAKilledSaveLeftGoesWithTheNextSave) {
    testsupport::TempDir dir;
    const auto kept = testsupport::taggedTinyJpeg(dir, "kept.jpg", {"-EXIF:Artist=Ann"});
    const auto copied = testsupport::taggedTinyJpeg(dir, "copied.jpg", {"-EXIF:Artist=Bo"});
    const auto keptBytes = testsupport::readFile(kept);
    const auto copiedBytes = testsupport::readFile(copied);
    // The state of a save between its start and its end.
    CrashedSave save([&](const CrashedSave::HoldHere& holdHere) {
        const ETOriginalFiles originals({kept});
        platform::ReplacementFile copy(copied, CGTagStorageWriter::temporaryKind, 0644);
        copy.write("half a picture");
        holdHere();
    });
    ASSERT_TRUE(save.isRunning());
    const auto leftovers = [&] {
        Strings names;
        for (const auto& name : entriesOf(dir.path()))
            if (name.starts_with("."))
                names.push_back(name);
        return names;
    };
    ASSERT_EQ(leftovers().size(), 2u);
    EXPECT_EQ(SaveLeftovers::removeIn({dir.path()}), 0) << "a running save holds them";
    ASSERT_EQ(leftovers().size(), 2u);

    ASSERT_TRUE(save.crash());
    EXPECT_EQ(leftovers().size(), 2u);

    // An editor made without an open, which would remove them itself.
    editAndSave(ETTagEditor::make(TagStorage(TagStorageSource(kept, nullptr, std::nullopt))), EngineOption::exifTool());
    EXPECT_EQ(leftovers(), Strings{});
    EXPECT_EQ(testsupport::readFile(copied), copiedBytes);
    EXPECT_NE(testsupport::readFile(kept), keptBytes);
    EXPECT_EQ(tasktest::toolValue(kept, "EXIF:Artist"), "Someone");
}

// A save killed between the tool's removal of the photo and its rename of the new copy (the tool's way when a rename
// over the photo fails) leaves its lock, the tool's copy and the kept original, and no photo: the next save of a file
// of the folder, or the next write of the photo itself, puts the original back and removes the rest.
TEST(SaveLeftovers, AKilledSavesKeptOriginalGoesBackWhereThePhotoIsGone) {
    struct Next {
        std::string name;
        std::function<void(const std::filesystem::path& photo, const std::filesystem::path& other)> run;
    };
    const std::vector<Next> nexts = {
        {"a save of another file of the folder",
         [](const auto&, const auto& other) {
             editAndSave(ETTagEditor::make(TagStorage(TagStorageSource(other, nullptr, std::nullopt))),
                         EngineOption::exifTool());
         }},
        {"a write of the photo",
         [](const auto& photo, const auto&) {
             TagStorage storage(TagStorageSource(photo, nullptr, std::nullopt));
             storage.setValue("Someone", testtags::artist);
             ETTagStorageWriter writer(ETTagStorageWriter::Settings({storage}));
             EXPECT_NO_THROW(writer.write());
         }},
    };
    for (const auto& next : nexts) {
        SCOPED_TRACE(next.name);
        testsupport::TempDir dir;
        const auto photo = testsupport::taggedTinyJpeg(dir, "photo.jpg", {"-EXIF:Artist=Ann"});
        const auto other = testsupport::taggedTinyJpeg(dir, "other.jpg", {"-EXIF:Artist=Bo"});
        const auto photoBytes = testsupport::readFile(photo);
        CrashedSave save([&](const CrashedSave::HoldHere& holdHere) {
            const ETFileReplacement replacement({{photo}});
            const ETOriginalFiles originals({photo});
            std::filesystem::remove(photo);
            const auto copy = dir.write("photo.jpg_exiftool_tmp", "half a picture");
            // The record the save's tool made of its copy, held while the tool ran.
            std::filesystem::create_hard_link(copy, dir / ".photo.jpg.tool-copy");
            holdHere();
        });
        ASSERT_TRUE(save.isRunning());
        EXPECT_EQ(SaveLeftovers::removeIn({dir.path()}), 0) << "a running save holds them";
        ASSERT_TRUE(save.crash());
        EXPECT_EQ(entriesOf(dir.path()), (Strings{".photo.jpg.original-kept", ".photo.jpg.save-lock",
                                                  ".photo.jpg.tool-copy", "other.jpg", "photo.jpg_exiftool_tmp"}));

        next.run(photo, other);
        EXPECT_EQ(entriesOf(dir.path()), (Strings{"other.jpg", "photo.jpg"}));
        if (next.name == "a write of the photo")
            EXPECT_EQ(tasktest::toolValue(photo, "EXIF:Artist"), "Someone");
        else
            EXPECT_EQ(testsupport::readFile(photo), photoBytes);
    }
}
