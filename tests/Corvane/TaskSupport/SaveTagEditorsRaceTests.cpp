#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Platform/BitmapImage.hpp"
#include "Platform/FileVersion.hpp"

#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Corvane/TaskSupport/ToolChild.hpp"
#include "Support/Command.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Editors = std::vector<std::shared_ptr<TagEditor>>;

const TagName xmpDescription("XMP", "Description");

/// Another program writing the file as ExifTool does, with the tool itself: its new copy beside the file, renamed
/// over it at the end.
class OutsideWriter {
public:
    OutsideWriter(const std::filesystem::path& file, const std::string& title)
        : copy_(ETFileReplacement::toolTemporaryURL(file)) {
        std::vector<std::string> arguments{"exiftool", "-overwrite_original", "-XMP-dc:Title=" + title, file.string()};
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        EXPECT_EQ(posix_spawnp(&pid_, "exiftool", &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~OutsideWriter() { finish(); }
    OutsideWriter(const OutsideWriter&) = delete;
    OutsideWriter& operator=(const OutsideWriter&) = delete;

    /// Stops the writer once it writes its copy; false when it ended first.
    bool stopWhileWriting() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            const auto open = tasktest::openFiles(pid_);
            if (std::find(open.begin(), open.end(), copy_) != open.end())
                return kill(pid_, SIGSTOP) == 0;
            if (waitpid(pid_, &status_, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    /// Lets the writer go on and waits for its end; gives its exit status.
    int finish() {
        if (pid_ > 0) {
            kill(pid_, SIGCONT);
            waitpid(pid_, &status_, 0);
            pid_ = -1;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    std::filesystem::path copy_;
    pid_t pid_ = -1;
    int status_ = 0;
};

std::shared_ptr<TagEditor> describedEditor(const std::filesystem::path& file, const std::string& text) {
    auto editor = tasktest::readEditors({file}).front();
    editor->setValue(text, xmpDescription);
    return editor;
}

std::string printedValue(const std::filesystem::path& file, const std::string& tag) {
    return testsupport::runCommand({"exiftool", "-s3", "-" + tag, file.string()}).out;
}

/// The photo stands whole at its name, with nothing of a writer left beside it.
void expectWhole(const std::filesystem::path& file) {
    ASSERT_TRUE(std::filesystem::exists(file));
    int warnings = -1;
    EXPECT_TRUE(platform::BitmapImage::fromData(testsupport::readFile(file), &warnings));
    EXPECT_EQ(warnings, 0);
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path(), file) << "left beside the photo";
}

/// Runs the trial on a fresh photo until it catches the writer it races with while that one writes its copy (a
/// writer may end before it is seen); fails when none of a few is caught.
template <class Trial> void untilCaughtWriting(unsigned seed, Trial trial) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        testsupport::TempDir dir;
        const auto file = dir.write("photos/photo.jpg", tasktest::largeJpeg(seed));
        if (trial(file))
            return;
    }
    ADD_FAILURE() << "the other writer was never caught while it wrote its copy";
}

} // namespace

// Another program writes the photo; a save starts while its copy stands beside the photo: the save leaves the copy
// alone and names the file, which the other program then replaces as it meant to.
TEST(SaveTagEditorsTaskRaces, ASaveWhileAnotherProgramWritesThePhotoLeavesItToThatProgram) {
    untilCaughtWriting(1, [](const std::filesystem::path& file) {
        const auto editor = describedEditor(file, "pending");
        OutsideWriter outside(file, "outside");
        if (!outside.stopWhileWriting())
            return false;
        const auto errors = tasktest::save({editor});
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_TRUE(tasktest::holds(errors, "another program may be writing the file (photo.jpg_exiftool_tmp stands "
                                            "beside it)"))
            << testing::PrintToString(errors);
        EXPECT_TRUE(editor->isEdited());
        EXPECT_EQ(outside.finish(), 0);
        expectWhole(file);
        EXPECT_EQ(printedValue(file, "XMP-dc:Title"), "outside\n");
        EXPECT_EQ(printedValue(file, "XMP-dc:Description"), "");
        return true;
    });
}

// A save writes the photo; another program starts on it meanwhile: the tool refuses it while the save's copy stands
// beside the photo, and the save ends as if it had been alone.
TEST(SaveTagEditorsTaskRaces, AnotherProgramStartingOnThePhotoDuringASaveLeavesItToTheSave) {
    untilCaughtWriting(2, [](const std::filesystem::path& file) {
        const auto editor = describedEditor(file, "saved");
        int outsideStatus = -1;
        const auto task = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({editor}));
        if (!tasktest::performStoppingTheTool(
                task, [&](pid_t tool, auto) { return tasktest::writesCopyOf(tool, file); },
                [&] {
                    OutsideWriter outside(file, "outside");
                    outsideStatus = outside.finish();
                }))
            return false;
        EXPECT_NE(outsideStatus, 0);
        EXPECT_EQ(tasktest::errorTexts(*task), tasktest::Strings{});
        EXPECT_FALSE(editor->isEdited());
        expectWhole(file);
        EXPECT_EQ(printedValue(file, "XMP-dc:Description"), "saved\n");
        EXPECT_EQ(printedValue(file, "XMP-dc:Title"), "");
        return true;
    });
}

// Two windows save one photo: the second save, started while the first writes, is refused and keeps its edit; the
// first ends as if it had been alone.
TEST(SaveTagEditorsTaskRaces, ASecondSaveOfThePhotoWhileTheFirstWritesItIsRefused) {
    untilCaughtWriting(3, [](const std::filesystem::path& file) {
        const auto first = describedEditor(file, "first");
        const auto second = describedEditor(file, "second");
        tasktest::Strings secondErrors;
        const auto task = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({first}));
        if (!tasktest::performStoppingTheTool(
                task, [&](pid_t tool, auto) { return tasktest::writesCopyOf(tool, file); },
                [&] {
                    const auto again = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({second}));
                    again->perform();
                    secondErrors = tasktest::errorTexts(*again);
                }))
            return false;
        EXPECT_EQ(secondErrors,
                  tasktest::Strings{"Error: Not written, another save is writing the file; save it again once that "
                                    "one has ended - " +
                                    file.string() + "\n"});
        EXPECT_TRUE(second->isEdited());
        EXPECT_EQ(tasktest::errorTexts(*task), tasktest::Strings{});
        EXPECT_FALSE(first->isEdited());
        expectWhole(file);
        EXPECT_EQ(printedValue(file, "XMP-dc:Description"), "first\n");
        return true;
    });
}

// Another program changed the photo after the window read it: the save names it and leaves it; a window that takes
// the file as it is now saves its edit over it, and the next edit after that saves without a word.
TEST(SaveTagEditorsTaskRaces, APhotoAnotherProgramChangedSinceTheWindowReadItIsNamedAndKeptUntilTheUserChooses) {
    testsupport::TempDir dir;
    const auto file = dir.write("photos/photo.jpg", tasktest::largeJpeg(4));
    const auto editor = describedEditor(file, "pending");
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP-dc:Title=outside", file.string()});

    const auto task = tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({editor}));
    EXPECT_TRUE(tasktest::holds(tasktest::errorTexts(*task), "another program changed the file after it was read"));
    EXPECT_EQ(task->changedSinceRead(), std::vector<std::shared_ptr<TagEditor>>{editor});
    EXPECT_TRUE(editor->isEdited());
    EXPECT_EQ(printedValue(file, "XMP-dc:Description"), "");

    editor->setFileVersion(platform::FileVersion::of(file));
    EXPECT_EQ(tasktest::save({editor}), tasktest::Strings{});
    EXPECT_FALSE(editor->isEdited());
    EXPECT_EQ(printedValue(file, "XMP-dc:Description"), "pending\n");
    EXPECT_EQ(printedValue(file, "XMP-dc:Title"), "outside\n");
    editor->setValue("later", xmpDescription);
    EXPECT_EQ(tasktest::save({editor}), tasktest::Strings{});
    EXPECT_EQ(printedValue(file, "XMP-dc:Description"), "later\n");
    expectWhole(file);
}
