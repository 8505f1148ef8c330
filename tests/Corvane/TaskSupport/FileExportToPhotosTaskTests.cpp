/*
 * Runs the export to the photo library against a library kept in a temporary folder, and checks
 * what was added, how often permission was asked and which error came out. A test creates the
 * library, sets a permission or the answer to a request, exports some paths and reads the
 * library's counters and items. A permission lasts from one export to the next within a test, so
 * the order of the calls matters.
 */
#include "Corvane/Kit/Sources/TaskSupport/FileExportToPhotosTask.hpp"

#include "Corvane/Kit/Sources/Helpers/ImageSourcePhotoItemDescriber.hpp"
#include "Platform/FolderPhotoLibrary.hpp"

#include "Corvane/TaskSupport/ScopedPhotoLibrary.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::FolderPhotoLibrary;
using platform::PhotoAccessLevel;
using platform::PhotoAuthorizationStatus;
using Strings = std::vector<std::string>;
using Paths = std::vector<std::filesystem::path>;

namespace {

/// A library in the test's folder, made the shared one.
struct Photos {
    explicit Photos(const testsupport::TempDir& dir)
        : library(std::make_shared<FolderPhotoLibrary>(dir / "Library",
                                                       std::make_shared<const ImageSourcePhotoItemDescriber>()))
        , scoped(library) {}

    // Declared before the scope object, which is constructed from it: members are initialised in
    // the order of their declaration.
    std::shared_ptr<FolderPhotoLibrary> library;
    tasktest::ScopedPhotoLibrary scoped;
};

Strings runExport(const Paths& urls) {
    return tasktest::errorTexts(*tasktest::performed<FileExportToPhotosTask>(FileExportToPhotosTask::Settings(urls)));
}

} // namespace

// Folder.jpg is a folder despite its extension and is passed over like the sidecar, without an
// error. The image and the movie go into a single change and keep the order of the paths.
TEST(FileExportToPhotosTask, AddsImagesAndMoviesInOneChangeAndPassesOverOtherFiles) {
    testsupport::TempDir dir;
    const Photos photos(dir);
    const auto& library = photos.library;
    library->setAuthorizationStatus(PhotoAccessLevel::addOnly, PhotoAuthorizationStatus::authorized);
    const auto image = dir.write("a.jpg", testsupport::tinyJpeg());
    const auto movie = dir.write("clip.mp4", testsupport::tinyMp4());
    const auto sidecar = dir.write("a.xmp", "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>");
    std::filesystem::create_directories(dir / "Folder.jpg");

    EXPECT_EQ(runExport({image, sidecar, movie, dir / "Folder.jpg"}), Strings{});
    EXPECT_EQ(library->changeCount(), 1u);
    const auto items = library->allAssets();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->mediaType, platform::PhotoAssetMediaType::image);
    EXPECT_EQ(items[1]->mediaType, platform::PhotoAssetMediaType::video);
    EXPECT_EQ(library->fileURL(items[1]->localIdentifier)->filename(), "clip.mp4");
}

// With nothing that could be added there is no request, so the count stays at zero for an empty
// list and for a folder.
TEST(FileExportToPhotosTask, PermissionDecidesAndFoldersAloneAskNothing) {
    testsupport::TempDir dir;
    const Photos photos(dir);
    const auto& library = photos.library;
    const auto image = dir.write("a.jpg", testsupport::tinyJpeg());
    std::filesystem::create_directories(dir / "folder");

    EXPECT_EQ(runExport({}), Strings{});
    EXPECT_EQ(runExport({dir / "folder"}), Strings{});
    EXPECT_EQ(library->authorizationRequestCount(), 0u);

    // The run that triggers the request ends as unauthorized even though the answer is yes; the
    // next one finds the permission in place and adds the image.
    library->setAuthorizationAnswer(PhotoAuthorizationStatus::authorized);
    EXPECT_EQ(runExport({image}), Strings{"Unauthorized access"});
    EXPECT_EQ(library->authorizationRequestCount(), 1u);
    EXPECT_TRUE(library->allAssets().empty());
    EXPECT_EQ(runExport({image}), Strings{});
    EXPECT_EQ(library->allAssets().size(), 1u);

    library->setAuthorizationStatus(PhotoAccessLevel::addOnly, PhotoAuthorizationStatus::denied);
    EXPECT_EQ(runExport({image}), Strings{"Unauthorized access"});
    // Restricted passes the check; the library's change then decides.
    library->setAuthorizationStatus(PhotoAccessLevel::addOnly, PhotoAuthorizationStatus::restricted);
    EXPECT_EQ(runExport({image}), Strings{"The application may not add items to the photo library"});
    EXPECT_EQ(library->allAssets().size(), 1u);
}

// The first run meets the failure set on the library. The second fails on b.jpg, which does not
// exist, and a.jpg must not be added without it.
TEST(FileExportToPhotosTask, AFailedChangeAddsNothing) {
    testsupport::TempDir dir;
    const Photos photos(dir);
    const auto& library = photos.library;
    library->setAuthorizationStatus(PhotoAccessLevel::addOnly, PhotoAuthorizationStatus::limited);
    const auto image = dir.write("a.jpg", testsupport::tinyJpeg());

    library->failChange(0, "Library is busy");
    EXPECT_EQ(runExport({image, dir / "b.jpg"}), Strings{"Library is busy"});
    const Strings missing = runExport({image, dir / "b.jpg"});
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing.front().find("b.jpg"), std::string::npos);
    EXPECT_TRUE(library->allAssets().empty());
    // No copy of a.jpg may stay behind in the library's folder either.
    EXPECT_TRUE(std::filesystem::is_empty(dir / "Library"));
}
