/*
 * Covers replacing a file through a temporary written beside it: commit puts it in the target's
 * place, and dropping it without a commit removes it and leaves the target as it was. The
 * temporary's name carries a kind, by which later writers find and clear left-over ones while
 * sparing those still in use.
 */
#include "Platform/ReplacementFile.hpp"

#include "FileMode.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

using platform::ReplacementFile;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

// The file names spelled out in the tests contain this text, so both must change together.
constexpr const char* kind = "lumora-test";

} // namespace

TEST(ReplacementFile, ReplacesTheTargetOnCommitAndLeavesItWhenDropped) {
    TempDir dir;
    const auto target = dir.write("photo.jpg", "old");
    {
        ReplacementFile dropped(target, kind, 0600);
        dropped.write("never seen");
        EXPECT_EQ(dropped.path().parent_path(), dir.path());
        EXPECT_TRUE(ReplacementFile::isTemporaryName(dropped.path().filename().string(), kind));
        EXPECT_EQ(readFile(dropped.path()), "never seen");
    }
    EXPECT_EQ(readFile(target), "old");
    // One entry in the folder means that only the target is left and the dropped temporary is
    // gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    ReplacementFile replacement(target, kind, 0640);
    replacement.write("new");
    replacement.commit();
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(modeOf(target), 0640u);
    EXPECT_FALSE(std::filesystem::exists(replacement.path()));
}

// Saves run side by side in one folder: a new temporary never takes another writer's.
TEST(ReplacementFile, ATemporaryInUseIsNotStaleButALeftOverOneIs) {
    TempDir dir;
    const auto first = dir.write("a.jpg", "a");
    const auto second = dir.write("b.jpg", "b");
    const auto leftOver = dir.write(".c.jpg.lumora-test-Q1w2E3", "half");
    ReplacementFile running(first, kind, 0644);
    // Starting a replacement clears left-overs in the whole folder, not just its own target's: the
    // one for c.jpg goes when a.jpg is saved.
    EXPECT_FALSE(std::filesystem::exists(leftOver));
    running.write("new a");
    ReplacementFile beside(second, kind, 0644);
    EXPECT_TRUE(std::filesystem::exists(running.path()));
    EXPECT_EQ(ReplacementFile::removeStaleTemporaries(dir.path(), kind), 0);
    running.commit();
    EXPECT_EQ(readFile(first), "new a");
}

TEST(ReplacementFile, TellsItsTemporariesByName) {
    // An accepted name is a dot, a non-empty file name, a dot, the kind, a dash and six letters or
    // digits. Five characters, a "!" or another kind are refused.
    const std::pair<std::string, bool> names[] = {
        {".photo.jpg.lumora-test-Ab12Cd", true},  {".x.lumora-test-000000", true},
        {"photo.jpg.lumora-test-Ab12Cd", false},  {".photo.jpg.lumora-test-Ab12C", false},
        {".photo.jpg.lumora-test-Ab12C!", false}, {".photo.jpg.Ab12Cd", false},
        {".lumora-test-Ab12Cd", false},           {".photo.jpg.lumora-image-Ab12Cd", false},
    };
    for (const auto& [name, ours] : names)
        EXPECT_EQ(ReplacementFile::isTemporaryName(name, kind), ours) << name;
}
