/*
 * Checks what writeFileAtomically leaves on disk after success and after each kind of failure: the
 * content, the mode and the number of folder entries. Several tests change process-wide state,
 * namely the umask, the file size limit and a signal handler, and put it back before they end.
 */
#include "Platform/AtomicFile.hpp"
#include "Platform/AtomicFileOutputStream.hpp"

#include "FileMode.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>

using platform::writeFileAtomically;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

std::size_t entriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

} // namespace

TEST(AtomicFile, ReplacesTheContentAndChoosesTheMode) {
    TempDir dir;
    const auto file = dir / "settings.json";
    const mode_t previousMask = umask(022);
    writeFileAtomically(file, "first");
    EXPECT_EQ(readFile(file), "first");
    EXPECT_EQ(modeOf(file), 0644u); // new file: 0666 less the umask

    chmod(file.c_str(), 0640);
    // The length is given because the text holds a NUL byte, at which a plain C string would end.
    writeFileAtomically(file, std::string("sec\0ond", 7));
    EXPECT_EQ(readFile(file), std::string("sec\0ond", 7));
    EXPECT_EQ(modeOf(file), 0640u); // the old file's mode is kept

    // An explicit mode wins over both the old file's mode and the umask.
    writeFileAtomically(file, "", 0600);
    EXPECT_EQ(readFile(file), "");
    EXPECT_EQ(modeOf(file), 0600u);
    umask(previousMask);
    EXPECT_EQ(entriesIn(dir.path()), 1u); // no temporary file left behind
}

TEST(AtomicFile, NewFilesTakeTheUmask) {
    TempDir dir;
    const mode_t previousMask = umask(022);
    for (const mode_t mask : {mode_t{002}, mode_t{027}, mode_t{077}}) {
        SCOPED_TRACE(mask);
        umask(mask);
        const auto written = dir / ("written-" + std::to_string(mask));
        writeFileAtomically(written, "text");
        // Mask 002 gives 0664, 027 gives 0640 and 077 gives 0600. The stream below must follow the
        // same rule even when nothing is written to it.
        EXPECT_EQ(modeOf(written), 0666u & ~mask);
        const auto streamed = dir / ("streamed-" + std::to_string(mask));
        platform::AtomicFileOutputStream stream(streamed);
        stream.open();
        stream.commit();
        EXPECT_EQ(modeOf(streamed), 0666u & ~mask);
    }
    umask(previousMask);
}

TEST(AtomicFile, AFailedRenameLeavesTheOldOneAlone) {
    TempDir dir;
    const auto target = dir / "occupied";
    // A folder with something in it stands where the file should go. A file cannot be renamed over
    // a folder, so the failure comes at the last step, when the temporary file already exists and
    // has to be removed.
    dir.write("occupied/inside.txt", "keep me");
    EXPECT_THROW(writeFileAtomically(target, "new content"), std::system_error);
    EXPECT_EQ(readFile(target / "inside.txt"), "keep me");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(AtomicFile, AFailedWriteLeavesTheOldContent) {
    TempDir dir;
    const auto file = dir.write("data.bin", "old content");
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // The default action of SIGXFSZ ends the process; once it is ignored, the write returns an
    // error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered, so an unprivileged process can raise it again afterwards.
    small.rlim_cur = 16; // writes past 16 bytes fail with EFBIG
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(writeFileAtomically(file, std::string(4096, 'x')), std::system_error);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(readFile(file), "old content");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(AtomicFile, AMissingFolderIsAnError) {
    TempDir dir;
    EXPECT_THROW(writeFileAtomically(dir / "missing" / "file", "x"), std::system_error);
}
