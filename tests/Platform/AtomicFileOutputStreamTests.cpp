/*
 * Follows a stream from open through write to commit and checks the target file and its folder at
 * each stage. Until the commit, readers see the old content and the new bytes sit in a second
 * folder entry; destroying the stream uncommitted removes that entry.
 */
#include "Platform/AtomicFileOutputStream.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <system_error>

namespace {

void write(platform::AtomicFileOutputStream& stream, const std::string& text) {
    // ASSERT_EQ needs a function returning void, and it ends only this helper, not the calling
    // test.
    ASSERT_EQ(stream.write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
              static_cast<std::ptrdiff_t>(text.size()));
}

std::size_t entries(const std::filesystem::path& folder) {
    // The empty braces become a default-constructed directory_iterator, which is the end of every
    // folder walk.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

} // namespace

TEST(AtomicFileOutputStream, TheOldFileStaysUntilTheCommit) {
    testsupport::TempDir dir;
    const auto path = dir.write("table.csv", "old");
    chmod(path.c_str(), 0640);
    const std::string large(200 * 1024, 'x'); // beyond one buffer
    {
        platform::AtomicFileOutputStream stream(path);
        stream.open();
        write(stream, large);
        write(stream, "end");
        EXPECT_EQ(testsupport::readFile(path), "old");
        // The target and the temporary file beside it.
        EXPECT_EQ(entries(dir.path()), 2u);
        stream.commit();
    }
    EXPECT_EQ(testsupport::readFile(path), large + "end");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The replacement takes over the mode 0640 of the file it replaces.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir.path()), 1u);

    {
        platform::AtomicFileOutputStream dropped(path);
        dropped.open();
        write(dropped, "never committed");
    }
    EXPECT_EQ(testsupport::readFile(path), large + "end");
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(AtomicFileOutputStream, AFolderThatIsNotThereFailsTheOpenAndTheCommit) {
    testsupport::TempDir dir;
    platform::AtomicFileOutputStream stream(dir / "missing" / "table.csv");
    stream.open();
    EXPECT_EQ(stream.status(), platform::OutputStream::Status::error);
    // open() reports its failure through status() alone, so a later write has to answer -1 and the
    // commit has to throw.
    EXPECT_EQ(stream.write(reinterpret_cast<const std::uint8_t*>("x"), 1), -1);
    EXPECT_THROW(stream.commit(), std::system_error);
    EXPECT_EQ(entries(dir.path()), 0u);
}
