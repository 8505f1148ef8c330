#include "Platform/FileSaveLock.hpp"

#include "Platform/BesideFileName.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

using platform::FileSaveLock;
using State = FileSaveLock::State;

// The lock is a file beside the photo holding its name, there while a save holds it and gone after; a second save,
// in this process or another, finds it held; one a stopped save left is taken over and says so.
TEST(FileSaveLock, TellsARunningSaveFromAStoppedOne) {
    testsupport::TempDir dir;
    const auto photo = dir.write("photo.jpg", "picture");
    const auto lockFile = dir / ".photo.jpg.save-lock";
    EXPECT_EQ(FileSaveLock::lockURL(photo), lockFile);
    {
        const FileSaveLock lock(photo);
        EXPECT_EQ(lock.state(), State::taken);
        EXPECT_TRUE(lock.isHeld());
        EXPECT_EQ(testsupport::readFile(lockFile), "photo.jpg");
        EXPECT_EQ(FileSaveLock::lockedFile(lockFile), photo);
        EXPECT_EQ(FileSaveLock(photo).state(), State::heldElsewhere);
        EXPECT_EQ(FileSaveLock(dir / "other.jpg").state(), State::taken) << "each file has a lock of its own";

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(FileSaveLock(photo).state() == State::heldElsewhere ? 0 : 1);
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process finds it held";
    }
    EXPECT_FALSE(std::filesystem::exists(lockFile));

    // A save killed while it held the lock.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FileSaveLock lock(photo);
        kill(getpid(), SIGKILL);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    ASSERT_TRUE(std::filesystem::exists(lockFile));
    {
        const FileSaveLock lock(photo);
        EXPECT_EQ(lock.state(), State::takenFromStoppedSave);
    }
    EXPECT_FALSE(std::filesystem::exists(lockFile));
    EXPECT_EQ(FileSaveLock(photo).state(), State::taken);

    EXPECT_EQ(FileSaveLock(dir / "missing/photo.jpg").state(), State::unavailable);
    EXPECT_FALSE(FileSaveLock(dir / "missing/photo.jpg").isHeld());
}

TEST(FileSaveLock, NamesItsOwnFilesOnly) {
    for (const std::string name : {".photo.jpg.save-lock", ".a.save-lock"})
        EXPECT_TRUE(FileSaveLock::isLockName(name)) << name;
    for (const std::string name : {"photo.jpg.save-lock", ".save-lock", ".photo.jpg.save-lock.bak", "photo.jpg"})
        EXPECT_FALSE(FileSaveLock::isLockName(name)) << name;
    testsupport::TempDir dir;
    for (const std::string text : {"", "../photo.jpg", "a/b.jpg", ".."})
        EXPECT_EQ(FileSaveLock::lockedFile(dir.write(".x.save-lock", text)), std::nullopt) << text;
}

// A name of 250 bytes leaves no room for ".NAME.save-lock": the lock's name is cut, with a digest of the whole
// name, so that two long names that share their start keep two locks, the same ones each time.
TEST(FileSaveLock, ALongNameGetsAShortLockOfItsOwn) {
    testsupport::TempDir dir;
    const std::string start(240, 'a');
    const auto first = dir.write(start + "-first.jpg", "picture");
    const auto second = dir.write(start + "-other.jpg", "picture");
    const auto firstLock = FileSaveLock::lockURL(first);
    EXPECT_LE(firstLock.filename().string().size(), 255u);
    EXPECT_NE(firstLock, FileSaveLock::lockURL(second));
    EXPECT_EQ(firstLock, FileSaveLock::lockURL(first));
    EXPECT_TRUE(FileSaveLock::isLockName(firstLock.filename().string()));
    const FileSaveLock lock(first);
    EXPECT_EQ(lock.state(), State::taken);
    EXPECT_EQ(FileSaveLock::lockedFile(firstLock), first);
    EXPECT_EQ(FileSaveLock(second).state(), State::taken);

    // Never cut inside a character.
    std::string name;
    for (int i = 0; i < 125; ++i)
        name += "é";
    const auto cut = platform::besideFileName(name, ".save-lock");
    EXPECT_LE(cut.size(), 255u);
    EXPECT_EQ(cut.substr(1, cut.find('~') - 1).size() % 2, 0u);
}
