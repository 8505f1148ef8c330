/*
 * Checks the private temporary folder of a process: its name, its modes, its removal at exit and
 * the clearing of folders left by others. As the folder lasts as long as its process, two tests
 * start this same binary again through /proc/self/exe with TMPDIR set to a test folder. The child
 * prints its path, and the parent reads it from the output and looks at what is left on disk. The
 * other tests use the folder of the running process.
 */
#include "Platform/TemporaryFiles.hpp"

#include "FileMode.hpp"
#include "ScopedEnvironmentVariables.hpp"

#include "Support/Command.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <set>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

// Run by the tests below as a separate process: prints the folder it made.
TEST(TemporaryFilesChild, PrintsItsFolder) {
    // The parent test sets this variable before it starts the child, which inherits it; in an
    // ordinary run the test skips itself.
    if (!std::getenv("LUMORA_TEMPORARY_FILES_CHILD"))
        GTEST_SKIP() << "only run as a child of another test";
    std::printf("FOLDER=%s\n", privateTemporaryFolder().c_str());
}

TEST(TemporaryFiles, ThePrivateFolderIsOwnedAndRemovedAtExit) {
    testsupport::TempDir base;
    ScopedEnvironmentVariables environment;
    environment.set("TMPDIR", base.path());
    environment.set("LUMORA_TEMPORARY_FILES_CHILD", "1");
    std::set<std::string> folders;
    for (int run = 0; run < 2; ++run) {
        const auto result =
            testsupport::runCommand({"/proc/self/exe", "--gtest_filter=TemporaryFilesChild.PrintsItsFolder"});
        ASSERT_EQ(result.status, 0) << result.err;
        const auto start = result.out.find("FOLDER=");
        ASSERT_NE(start, std::string::npos) << result.out;
        // The 7 is the length of "FOLDER=". With the mark at 10 and the newline at 40, the path is
        // the 23 characters from 17 on.
        const std::filesystem::path folder = result.out.substr(start + 7, result.out.find('\n', start) - start - 7);
        EXPECT_EQ(folder.parent_path(), base.path());
        EXPECT_EQ(folder.filename().string().rfind("lumora-", 0), 0u);
        EXPECT_FALSE(std::filesystem::exists(folder)); // gone with its process
        folders.insert(folder.string());
    }
    EXPECT_EQ(folders.size(), 2u); // never the same name twice
}

TEST(TemporaryFiles, FoldersLeftByEndedProcessesAreRemovedByTheNextOne) {
    testsupport::TempDir base;
    const auto folder = [&](const std::string& name, bool old, bool locked = true) {
        const auto path = base / name;
        base.write(name + "/storages-AbCdEf.json", "[{\"SourceFile\": \"/home/me/a.jpg\"}]");
        if (locked)
            base.write(name + "/.lock", "");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        if (old) {
            // This comes last because creating a file in the folder would move its modification
            // time back to now. 7200 seconds make it two hours old.
            const timeval times[2] = {{std::time(nullptr) - 7200, 0}, {std::time(nullptr) - 7200, 0}};
            EXPECT_EQ(utimes(path.c_str(), times), 0);
        }
        return path;
    };
    // Only this folder meets every condition for removal. Each of the others differs in one point:
    // its lock is held, it is recent, its name goes on with "test-", or it has no lock file.
    const auto killed = folder("lumora-K1ll3d", true);
    const auto living = folder("lumora-L1v1ng", true);
    const auto young = folder("lumora-Y0ung1", false);
    const auto other = folder("lumora-test-0ther1", true);
    const auto unlocked = folder("lumora-N0l0ck", true, false);
    // A living process holds the lock of its folder.
    const int lock = open((living / ".lock").c_str(), O_RDONLY);
    // The lock belongs to this open file description, so a process that opens the file anew finds
    // it taken. It has to last until the child has ended, which is why the close follows
    // runCommand.
    ASSERT_EQ(flock(lock, LOCK_EX), 0);

    ScopedEnvironmentVariables environment;
    environment.set("TMPDIR", base.path());
    environment.set("LUMORA_TEMPORARY_FILES_CHILD", "1");
    const auto result =
        testsupport::runCommand({"/proc/self/exe", "--gtest_filter=TemporaryFilesChild.PrintsItsFolder"});
    close(lock);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_FALSE(std::filesystem::exists(killed));
    for (const auto& kept : {living, young, other, unlocked})
        EXPECT_TRUE(std::filesystem::exists(kept / "storages-AbCdEf.json")) << kept;
}

TEST(TemporaryFiles, FilesArePrivateAndUnique) {
    const auto& folder = privateTemporaryFolder();
    // The same address twice: the folder is made once per process and handed out by reference.
    EXPECT_EQ(&folder, &privateTemporaryFolder());
    EXPECT_EQ(modeOf(folder), 0700u);
    std::set<std::filesystem::path> files;
    for (int i = 0; i < 20; ++i) {
        const auto file = makeTemporaryFile("args-", ".txt");
        EXPECT_EQ(file.parent_path(), folder);
        EXPECT_EQ(file.filename().string().rfind("args-", 0), 0u);
        EXPECT_EQ(file.extension(), ".txt");
        EXPECT_EQ(std::filesystem::file_size(file), 0u);
        EXPECT_EQ(modeOf(file), 0600u);
        files.insert(file);
    }
    EXPECT_EQ(files.size(), 20u);
    EXPECT_THROW(makeTemporaryFile("../escape"), std::invalid_argument);
}

TEST(TemporaryFiles, AForkedChildLeavesItsParentsFolder) {
    // Asked for before the fork, so that the child starts with a copy of the parent's folder state
    // and exit handlers.
    const auto folder = privateTemporaryFolder();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        std::exit(0); // runs the exit handlers, as a child that returns from main would
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

} // namespace platform
