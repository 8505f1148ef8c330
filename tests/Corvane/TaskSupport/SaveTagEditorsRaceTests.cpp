#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETToolCopy.hpp"
#include "Platform/BitmapImage.hpp"
#include "Platform/FileIdentity.hpp"
#include "Platform/FileVersion.hpp"

#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Corvane/TaskSupport/ToolChild.hpp"
#include "Corvane/TaskSupport/ToolGate.hpp"
#include "Support/Command.hpp"
#include "Support/TempDir.hpp"
#include "Tagwright/ToolTestSupport.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Editors = std::vector<std::shared_ptr<TagEditor>>;
using Point = tasktest::ToolGate::Point;

const TagName xmpDescription("XMP", "Description");

/// Another program writing the file as ExifTool does, with the stock tool itself (its new copy beside the file,
/// renamed over it at the end), under a configuration given (a gate), or none.
class OutsideWriter {
public:
    OutsideWriter(const std::filesystem::path& file, const std::optional<std::filesystem::path>& configuration) {
        std::vector<std::string> arguments{"exiftool"};
        if (configuration)
            arguments.insert(arguments.end(), {"-config", configuration->string()});
        arguments.insert(arguments.end(), {"-overwrite_original", "-XMP-dc:Title=outside", file.string()});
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

    /// Waits for the writer's end; gives its exit status.
    int finish() {
        if (pid_ > 0) {
            waitpid(pid_, &status_, 0);
            pid_ = -1;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
};

/// This process as another user (nobody) for its lifetime, with the superuser kept aside: the processes of the
/// superuser cannot be looked into meanwhile, as those of another user cannot. Only a superuser can be one.
class AnotherUser {
public:
    static constexpr uid_t nobody = 65534;

    AnotherUser() { becomeNobody(); }
    ~AnotherUser() { EXPECT_EQ(setresuid(0, 0, 0), 0); }
    AnotherUser(const AnotherUser&) = delete;
    AnotherUser& operator=(const AnotherUser&) = delete;

    /// Runs `act` as the superuser, whose processes it starts stay so.
    template <class Act> void asSuperuser(Act act) {
        EXPECT_EQ(setresuid(0, 0, 0), 0);
        act();
        becomeNobody();
    }

private:
    static void becomeNobody() { EXPECT_EQ(setresuid(nobody, nobody, 0), 0); }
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

/// A photo in a folder of its own, which anybody may write.
std::filesystem::path sharedPhoto(const testsupport::TempDir& dir, unsigned seed) {
    const auto file = dir.write("photos/photo.jpg", tasktest::largeJpeg(seed));
    for (const auto& folder : {dir.path(), file.parent_path()})
        std::filesystem::permissions(folder, std::filesystem::perms::all);
    return file;
}

/// Another program's copy of the photo beside it, at a point of its write, and the save of an edit of the photo at
/// a point of its tool's, or before it starts.
struct BesideCase {
    std::string name;
    /// Where the other program stands with its copy.
    Point other;
    /// Where the save's tool stands as the other program makes its copy; none: the other program's copy stands
    /// before the save starts.
    std::optional<Point> ours;
};

/// Runs the case: the save leaves the other program's copy where it is, which is still there when the save ends,
/// and names the photo, whose edit stays; the other program then replaces the photo as it meant to. `start` starts
/// the other program.
void saveBesideAnotherCopy(const BesideCase& row, const testsupport::TempDir& dir, const std::filesystem::path& file,
                           const std::function<void(const std::function<void()>&)>& start) {
    SCOPED_TRACE(row.name);
    static int round = 0;
    const auto gates = dir / ("gates" + std::to_string(++round));
    const auto editor = describedEditor(file, "pending");
    tasktest::ToolGate other(gates / "other", file, row.other);
    std::optional<OutsideWriter> outside;
    const auto startOutside = [&] {
        start([&] { outside.emplace(file, other.configuration()); });
        EXPECT_TRUE(other.waitUntilStopped()) << "the other program never came to its gate";
    };
    const auto task = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({editor}));
    if (!row.ours) {
        startOutside();
        tasktest::performWhile(task, [] {});
    } else {
        tasktest::ToolGate ours(gates / "ours", file, *row.ours);
        const tooltest::ScopedBinariesFolder binaries(ours.binaries());
        tasktest::performWhile(task, [&] {
            EXPECT_TRUE(ours.waitUntilStopped()) << "the save's tool never came to its gate";
            startOutside();
            ours.open();
        });
    }
    EXPECT_TRUE(std::filesystem::exists(ETToolCopy::copyURL(file))) << "the other program's copy is gone";
    const auto errors = tasktest::errorTexts(*task);
    EXPECT_EQ(errors, tasktest::Strings{"Error: Not written, another program may be writing the file "
                                        "(photo.jpg_exiftool_tmp stands beside it); save it again once that program "
                                        "has ended, or remove photo.jpg_exiftool_tmp if no program writes the file "
                                        "any more - " +
                                        file.string() + "\n"});
    EXPECT_TRUE(editor->isEdited());
    other.open();
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->finish(), 0);
    expectWhole(file);
    EXPECT_EQ(printedValue(file, "XMP-dc:Title"), "outside\n");
    EXPECT_EQ(printedValue(file, "XMP-dc:Description"), "");
}

void startHere(const std::function<void()>& startWriter) {
    startWriter();
}

} // namespace

// Another program writes the photo, or has written its copy and is about to rename it over the photo, when a save
// starts or while the save has the photo: the save never removes that copy, and leaves the photo to that program.
TEST(SaveTagEditorsTaskRaces, AnotherProgramsCopyBesideThePhotoStaysAndThePhotoIsLeftToIt) {
    const std::vector<BesideCase> rows = {
        {"a save starting while the other program writes its copy", Point::copyMade, std::nullopt},
        {"a save starting while the other program is about to rename its closed copy", Point::beforeRename,
         std::nullopt},
        {"the other program starting on the photo once the save has it", Point::copyMade, Point::beforeCheck},
        {"the other program closing its copy once the save has the photo, its rename waiting until the save ends",
         Point::beforeRename, Point::beforeCheck},
        {"the other program's copy appearing after the tool looked for one, before it makes its own", Point::copyMade,
         Point::beforeCopy},
    };
    unsigned seed = 1;
    for (const auto& row : rows) {
        testsupport::TempDir dir;
        saveBesideAnotherCopy(row, dir, sharedPhoto(dir, seed++), startHere);
    }
}

// The same for a save of another user in a folder anybody writes, while the superuser's program holds its copy open:
// the save cannot look into that program's process, and needs not.
TEST(SaveTagEditorsTaskRaces, AnotherUsersProgramsCopyStaysWhereItsProcessCannotBeSeen) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can run the save as another user beside a process of its own";
    testsupport::TempDir dir;
    const auto file = sharedPhoto(dir, 6);
    ASSERT_EQ(chown(file.c_str(), AnotherUser::nobody, AnotherUser::nobody), 0);
    AnotherUser nobody;
    for (const auto& row :
         {BesideCase{"the superuser's program starting on the photo once the save has it", Point::copyMade,
                     Point::beforeCheck},
          BesideCase{"the superuser's program writing as the save starts", Point::copyMade, std::nullopt}}) {
        saveBesideAnotherCopy(row, dir, file,
                              [&](const std::function<void()>& startWriter) { nobody.asSuperuser(startWriter); });
        if (HasFailure())
            return;
        // The other program's edit is the photo's now; the window's edit is still to be saved.
        testsupport::exiftool({"-q", "-overwrite_original", "-XMP-dc:Title=", file.string()});
    }
}

// A save writes the photo; another program starts on it while the save's copy is open, or closed before its rename:
// the other program's tool refuses while the save's copy stands beside the photo, and the save ends as if it had
// been alone.
TEST(SaveTagEditorsTaskRaces, AnotherProgramStartingOnThePhotoDuringASaveLeavesItToTheSave) {
    unsigned seed = 10;
    for (const auto point : {Point::copyMade, Point::beforeRename}) {
        SCOPED_TRACE(static_cast<int>(point));
        testsupport::TempDir dir;
        const auto file = sharedPhoto(dir, seed++);
        const auto editor = describedEditor(file, "saved");
        int outsideStatus = -1;
        tasktest::ToolGate ours(dir / "our-gate", file, point);
        const tooltest::ScopedBinariesFolder binaries(ours.binaries());
        const auto task = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({editor}));
        tasktest::performWhile(task, [&] {
            EXPECT_TRUE(ours.waitUntilStopped());
            outsideStatus = OutsideWriter(file, std::nullopt).finish();
            ours.open();
        });
        EXPECT_NE(outsideStatus, 0);
        EXPECT_EQ(tasktest::errorTexts(*task), tasktest::Strings{});
        EXPECT_FALSE(editor->isEdited());
        expectWhole(file);
        EXPECT_EQ(printedValue(file, "XMP-dc:Description"), "saved\n");
        EXPECT_EQ(printedValue(file, "XMP-dc:Title"), "");
    }
}

// Two windows save one photo: the second save, started while the first writes, is refused and keeps its edit; the
// first ends as if it had been alone.
TEST(SaveTagEditorsTaskRaces, ASecondSaveOfThePhotoWhileTheFirstWritesItIsRefused) {
    testsupport::TempDir dir;
    const auto file = sharedPhoto(dir, 20);
    const auto first = describedEditor(file, "first");
    const auto second = describedEditor(file, "second");
    tasktest::Strings secondErrors;
    tasktest::ToolGate ours(dir / "our-gate", file, Point::copyMade);
    const tooltest::ScopedBinariesFolder binaries(ours.binaries());
    const auto task = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({first}));
    tasktest::performWhile(task, [&] {
        EXPECT_TRUE(ours.waitUntilStopped());
        const auto again = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({second}));
        again->perform();
        secondErrors = tasktest::errorTexts(*again);
        ours.open();
    });
    EXPECT_EQ(secondErrors, tasktest::Strings{"Error: Not written, another save is writing the file; save it again "
                                              "once that one has ended - " +
                                              file.string() + "\n"});
    EXPECT_TRUE(second->isEdited());
    EXPECT_EQ(tasktest::errorTexts(*task), tasktest::Strings{});
    EXPECT_FALSE(first->isEdited());
    expectWhole(file);
    EXPECT_EQ(printedValue(file, "XMP-dc:Description"), "first\n");
}

// The save's tool is killed while it writes its copy, or once the copy is closed: the copy is the tool's by the
// record it made, and goes with the save, the photo as it was and its edit still to be saved.
TEST(SaveTagEditorsTaskRaces, TheCopyOfTheSavesOwnKilledToolGoesByItsRecord) {
    unsigned seed = 30;
    for (const auto point : {Point::copyMade, Point::beforeRename}) {
        SCOPED_TRACE(static_cast<int>(point));
        testsupport::TempDir dir;
        const auto file = sharedPhoto(dir, seed++);
        const auto before = testsupport::readFile(file);
        const auto editor = describedEditor(file, "killed");
        tasktest::ToolGate ours(dir / "our-gate", file, point);
        const tooltest::ScopedBinariesFolder binaries(ours.binaries());
        const auto task = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({editor}));
        tasktest::performWhile(task, [&] {
            const auto tool = ours.waitUntilStopped();
            ASSERT_TRUE(tool);
            const auto copy = platform::fileIdentity(ETToolCopy::copyURL(file));
            EXPECT_TRUE(copy);
            EXPECT_EQ(platform::fileIdentity(ETToolCopy::recordURL(file)), copy) << "the record names the copy";
            EXPECT_EQ(kill(*tool, SIGKILL), 0);
        });
        EXPECT_TRUE(tasktest::holds(tasktest::errorTexts(*task), "ended by signal 9"));
        EXPECT_TRUE(editor->isEdited());
        EXPECT_EQ(testsupport::readFile(file), before);
        expectWhole(file);
    }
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
