/*
 * Tests how a folder becomes the app's photo library, whether named on the command line, stored
 * from an earlier run or passed in directly. Adopting a folder changes two shared things, the
 * installed library and the stored setting, and the tests check that they move together. Those
 * that adopt one work in a temporary directory and put the installed library back through a scope
 * guard.
 */
#include "Lumora/Shared/PhotoLibraryFolder.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Shell/ApplicationLauncher.hpp"
#include "Platform/FolderPhotoLibrary.hpp"
#include "Platform/UnavailablePhotoLibrary.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

/// Puts the shared library back as it was.
class SharedLibrary {
public:
    // installShared returns the library it replaces, which is kept for the destructor. Installing
    // null starts the test without a folder; PhotoLibrary::shared() then gives an
    // UnavailablePhotoLibrary.
    SharedLibrary()
        : previous_(platform::PhotoLibrary::installShared(nullptr)) {}
    ~SharedLibrary() { platform::PhotoLibrary::installShared(previous_); }
    // A copy would install the previous library a second time, at the end of its own scope.
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

private:
    std::shared_ptr<platform::PhotoLibrary> previous_;
};

TEST(PhotoLibraryFolder, TheCommandLineNamesTheFolderAndItIsNoDocument) {
    // The option takes the next argument with it, so Pictures/Library is not a document. After
    // "--" the same word is an ordinary file name, made absolute like any relative path.
    const Arguments arguments = {"lumora", "--photo-library", "Pictures/Library", "/a.jpg", "--", "--photo-library"};
    EXPECT_EQ(PhotoLibraryFolder::argument(arguments), std::filesystem::absolute("Pictures/Library"));
    EXPECT_EQ(ApplicationLauncher::documentArguments(arguments),
              (std::vector<std::filesystem::path>{"/a.jpg", std::filesystem::absolute("--photo-library")}));
    // An option with no value after it names no folder, and neither does one that follows "--".
    EXPECT_FALSE(PhotoLibraryFolder::argument({"lumora", "/a.jpg", "--photo-library"}));
    EXPECT_FALSE(PhotoLibraryFolder::argument({"lumora", "--", "--photo-library", "/b"}));
}

TEST(PhotoLibraryFolder, AnExistingFolderBecomesTheSharedLibraryWithAccessAndIsStored) {
    // The guard needs a name: an unnamed temporary would be destroyed, and the library put back,
    // at the end of this statement.
    const SharedLibrary restore;
    testsupport::TempDir dir;
    dir.write("Library/Trip/a.jpg", "bytes");
    EXPECT_FALSE(PhotoLibraryFolder::current());

    // A missing path and a plain file are both refused, and a refusal leaves the installed library
    // and the stored setting untouched.
    EXPECT_FALSE(PhotoLibraryFolder::use(dir / "missing"));
    EXPECT_FALSE(PhotoLibraryFolder::use(dir / "Library/Trip/a.jpg"));
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::UnavailablePhotoLibrary>(platform::PhotoLibrary::shared()));
    EXPECT_EQ(UserDefaultsKeys::photoLibraryFolder().read(), "");

    // The path is normalized before use: Library/Trip/.. is reported and stored as Library.
    ASSERT_TRUE(PhotoLibraryFolder::use(dir / "Library/Trip/.."));
    EXPECT_EQ(PhotoLibraryFolder::current(), dir / "Library");
    EXPECT_EQ(UserDefaultsKeys::photoLibraryFolder().read(), (dir / "Library").string());
    const auto library = platform::PhotoLibrary::shared();
    EXPECT_EQ(library->authorizationStatus(platform::PhotoAccessLevel::readWrite),
              platform::PhotoAuthorizationStatus::authorized);
    // Assets are identified by their path relative to the library folder.
    EXPECT_EQ(library->fetchAssets({"Trip/a.jpg"}, false).size(), 1u);
}

TEST(PhotoLibraryFolder, LaunchPrefersTheCommandLineThenTheStoredFolderWhileItExists) {
    const SharedLibrary restore;
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "Stored");
    std::filesystem::create_directories(dir / "Named");

    UserDefaultsKeys::photoLibraryFolder().write((dir / "Gone").string());
    PhotoLibraryFolder::useAtLaunch({"lumora"});
    EXPECT_FALSE(PhotoLibraryFolder::current());

    UserDefaultsKeys::photoLibraryFolder().write((dir / "Stored").string());
    // A folder named on the command line that does not exist is passed over in favour of the
    // stored one.
    PhotoLibraryFolder::useAtLaunch({"lumora", "--photo-library", (dir / "Gone").string()});
    EXPECT_EQ(PhotoLibraryFolder::current(), dir / "Stored");

    PhotoLibraryFolder::useAtLaunch({"lumora", "--photo-library", (dir / "Named").string()});
    EXPECT_EQ(PhotoLibraryFolder::current(), dir / "Named");
    // The folder from the command line also replaces the stored one, so a later launch without the
    // option would find it.
    EXPECT_EQ(UserDefaultsKeys::photoLibraryFolder().read(), (dir / "Named").string());
}

} // namespace
