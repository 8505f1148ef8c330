/*
 * Races file creation against the library code that has to learn the umask, a value shared by the
 * whole process. Two writer threads open streams and write files while two creator threads call
 * open() themselves, and both sides count files whose mode is not 0644. The creators run a fixed
 * number of rounds, and the writers go on until the creators have finished.
 */
#include "Platform/AtomicFile.hpp"
#include "Platform/AtomicFileOutputStream.hpp"

#include "FileMode.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The writers read the umask while other threads create files: none of those may come out wider than the umask.
TEST(AtomicFileConcurrency, NoFileComesOutWiderThanTheUmask) {
    testsupport::TempDir dir;
    // Set before any thread starts, because the umask belongs to the process: 0666 less 022 gives
    // the 0644 expected below.
    const mode_t previousMask = umask(022);
    std::atomic<bool> creating{true};
    std::atomic<int> wideFiles{0};
    std::atomic<int> wideWrites{0};
    std::vector<std::thread> writers;
    for (int writer = 0; writer < 2; ++writer)
        writers.emplace_back([&, writer] {
            const auto stem = dir / ("written-" + std::to_string(writer));
            for (int round = 0; creating; ++round) {
                // A stream opened on a new file and dropped reads the umask and leaves nothing behind.
                platform::AtomicFileOutputStream dropped(stem.string() + "-stream");
                dropped.open();
                // Only one round in 64 pays for a full write, so the rest can repeat the umask
                // read quickly.
                if (round % 64 == 0) {
                    const auto path = stem.string() + "-" + std::to_string(round);
                    platform::writeFileAtomically(path, "text");
                    if (modeOf(path) != 0644)
                        ++wideWrites;
                    std::filesystem::remove(path);
                }
            }
        });
    std::vector<std::thread> creators;
    for (int creator = 0; creator < 2; ++creator)
        creators.emplace_back([&, creator] {
            const auto path = dir / ("created-" + std::to_string(creator));
            for (int round = 0; round < 10000; ++round) {
                const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
                // A fatal assertion here leaves only this thread's lambda, so the joins below
                // still run.
                ASSERT_GE(fd, 0);
                struct stat info {};
                ASSERT_EQ(fstat(fd, &info), 0);
                if ((info.st_mode & 07777) != 0644)
                    ++wideFiles;
                ::close(fd);
                ::unlink(path.c_str());
            }
        });
    for (auto& creator : creators)
        creator.join();
    // Cleared only after the creators are joined, so the writers keep up the pressure for every
    // created file.
    creating = false;
    for (auto& writer : writers)
        writer.join();
    umask(previousMask);
    EXPECT_EQ(wideFiles, 0);
    EXPECT_EQ(wideWrites, 0);
}
