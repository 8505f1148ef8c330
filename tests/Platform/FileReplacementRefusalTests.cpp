/*
 * Checks the reason given for each thing that can keep a file from being replaced, and that a
 * plain file gets none. Each obstacle is built for real in a temporary folder, and those this
 * system cannot make are left out.
 */
#include "Platform/FileReplacementRefusal.hpp"

#include "Support/ImmutableFlag.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using platform::fileReplacementRefusal;

TEST(FileReplacementRefusal, SaysWhatStandsInTheWayOfReplacingAFile) {
    testsupport::TempDir dir;
    const auto plain = dir.write("plain.jpg", "data");
    EXPECT_EQ(fileReplacementRefusal(plain), std::nullopt);
    EXPECT_EQ(fileReplacementRefusal(dir / "gone.jpg"), "the file does not exist");
    std::filesystem::create_directory(dir / "folder.jpg");
    EXPECT_EQ(fileReplacementRefusal(dir / "folder.jpg"), "the file is a folder");

    const auto locked = dir.write("locked.jpg", "data");
    // Where the flag cannot be set, only this check is dropped and the later ones still run.
    const testsupport::ImmutableFlag lockedFlag(locked);
    if (lockedFlag.isSet()) {
        EXPECT_EQ(fileReplacementRefusal(locked), "the file is immutable");
    }
    const auto inLockedFolder = dir.write("Locked/inside.jpg", "data");
    const testsupport::ImmutableFlag folderFlag(dir / "Locked");
    if (folderFlag.isSet()) {
        EXPECT_EQ(fileReplacementRefusal(inLockedFolder), "its folder is immutable");
    }

    const auto inClosedFolder = dir.write("Closed/inside.jpg", "data");
    // Without the owner's write right no entry of the folder can be replaced, though the file
    // itself stays writable.
    std::filesystem::permissions(dir / "Closed", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The superuser writes into any folder.
    if (::access((dir / "Closed").c_str(), W_OK) != 0) {
        EXPECT_EQ(fileReplacementRefusal(inClosedFolder), "its folder is not writable");
    } else {
        EXPECT_EQ(fileReplacementRefusal(inClosedFolder), std::nullopt);
    }
    // Given back so that the folder's contents can be removed again.
    std::filesystem::permissions(dir / "Closed", std::filesystem::perms::owner_all);
    if (!lockedFlag.isSet() || !folderFlag.isSet())
        GTEST_SKIP() << "the file system or the process sets no immutable flag here";
}
