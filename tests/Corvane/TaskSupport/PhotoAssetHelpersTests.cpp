/*
 * Checks how edits reach items of a photo library: a save writes a working copy of each item's
 * file, then asks the library to put that copy in the item's place, after which the editor refers
 * to the new asset object. The tests build a folder-backed library in a temporary directory, open
 * its items through the import task, edit them and save. They then compare three views that have
 * to agree: the editor's source, the library's assets and records, and the tags exiftool reads
 * from the file. Refusals by the tool, by the user's permission and by the library are covered
 * too, each leaving the edit pending.
 */
#include "Corvane/Kit/Sources/Helpers/ImageSourcePhotoItemDescriber.hpp"
#include "Corvane/Kit/Sources/Helpers/PhotoAssetChangeRequest+Core.hpp"
#include "Corvane/Kit/Sources/Helpers/PhotoLibrary+Core.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Platform/FolderPhotoLibrary.hpp"
#include "Platform/FolderPhotoLibraryRecords.hpp"
#include "Platform/UnavailablePhotoLibrary.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/ScopedPhotoLibrary.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ImmutableFlag.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using platform::FolderPhotoLibrary;
using platform::PhotoAccessLevel;
using platform::PhotoAsset;
using platform::PhotoAuthorizationStatus;
using Strings = std::vector<std::string>;
using Editors = std::vector<std::shared_ptr<TagEditor>>;

namespace {

using testtags::xmpTitle;

/// A library in the test's folder, made the shared one, with read-write access granted unless a test says otherwise.
struct Library {
    // The folder may already hold files: a test that writes into Library before constructing this
    // finds them as items.
    explicit Library(const testsupport::TempDir& dir)
        : library(std::make_shared<FolderPhotoLibrary>(dir / "Library",
                                                       std::make_shared<const ImageSourcePhotoItemDescriber>()))
        , scoped(library) {
        library->setAuthorizationStatus(PhotoAccessLevel::readWrite, PhotoAuthorizationStatus::authorized);
    }

    /// An item made from a JPEG fixture that exiftool gives the tags of `arguments`.
    std::shared_ptr<const PhotoAsset> addJpeg(const testsupport::TempDir& dir, const std::string& name,
                                              std::vector<std::string> arguments, bool favorite = false,
                                              bool hidden = false) {
        // The fixture is written beside the library folder, not in it, so the library holds the
        // item through addAsset and not through finding a stray file.
        const auto file = dir.write("import/" + name, testsupport::tinyJpeg());
        if (!arguments.empty()) {
            // Options go in front and the file path last, so the caller passes nothing but tag
            // assignments. With no arguments the tool is not run and the fixture's bytes stay as
            // they are.
            arguments.insert(arguments.begin(), {"-q", "-overwrite_original"});
            arguments.push_back(file.string());
            testsupport::exiftool(arguments);
        }
        PhotoAsset properties;
        properties.isFavorite = favorite;
        properties.isHidden = hidden;
        return library->addAsset(file, properties);
    }

    /// The editors of the items, read through the import as the application does, in the items' order.
    Editors editors(const std::vector<std::shared_ptr<const PhotoAsset>>& assets) const {
        // Each item needs a file in the library, since the result of fileURL is dereferenced
        // unchecked.
        std::vector<TagStorageSource> sources;
        for (const auto& asset : assets)
            sources.emplace_back(*library->fileURL(asset->localIdentifier), asset, std::nullopt);
        const auto task = tasktest::performed<ImportTagEditorsTask>(ImportTagEditorsTask::Settings(sources));
        EXPECT_EQ(tasktest::errorTexts(*task), Strings{});
        Editors result;
        // The import's own order is not relied on: for each item in turn the editor holding that
        // very asset object is picked, so that editors[i] belongs to assets[i]. The size check
        // below catches an item left without an editor, or one with two, before a test indexes the
        // result.
        for (const auto& asset : assets)
            for (const auto& editor : task->importedEditors())
                if (editor->source().asset() == asset)
                    result.push_back(editor);
        EXPECT_EQ(result.size(), assets.size());
        return result;
    }

    // Declared before the scoped member, which is initialised from it; members are built in
    // declaration order, so swapping the two would hand over an empty pointer. Destruction runs
    // the other way, ending the scope first.
    std::shared_ptr<FolderPhotoLibrary> library;
    tasktest::ScopedPhotoLibrary scoped;
};

// Reduces assets to their identifiers, for comparisons where the asset objects may have been
// replaced by a save.
Strings identifiersOf(const std::vector<std::shared_ptr<const PhotoAsset>>& assets) {
    Strings identifiers;
    for (const auto& asset : assets)
        identifiers.push_back(asset->localIdentifier);
    return identifiers;
}

using tasktest::save;

} // namespace

// Three items go through one save: one with date, position and flags, one with a creation date
// alone, and one the tool cannot write. The change count and the pointer comparisons tell a
// replacement in place from a deletion followed by an addition.
TEST(PhotoAssetHelpers, ASavePutsEachWrittenItemsNewVersionInItsPlaceWithItsPropertiesAndKeepsTheOthers) {
    const storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    Library photos(dir);
    const auto dated = photos.addJpeg(
        dir, "dated.jpg",
        {"-EXIF:DateTimeOriginal=2021:05:03 10:34:56", "-EXIF:CreateDate=2000:01:01 00:00:00", "-GPSLatitude=48.85837",
         "-GPSLatitudeRef=N", "-GPSLongitude=2.294481", "-GPSLongitudeRef=E", "-GPSAltitude=35", "-GPSAltitudeRef=0"},
        true, true);
    const auto created = photos.addJpeg(dir, "created.jpg", {"-EXIF:CreateDate=2019:01:02 03:04:05"});
    // Plain text under a .jpg name can be added and opened, but the tool fails to write it, which
    // gives the save its one error.
    const auto refused = photos.library->addAsset(dir.write("import/text.jpg", "text, not a JPEG\n"), PhotoAsset());
    const Editors editors = photos.editors({dated, created, refused});
    for (const auto& editor : editors)
        editor->setValue("Replaced", xmpTitle);

    // Taken before the save, so that the message is compared with the path the item had when the
    // save began.
    const auto refusedFile = editors[2]->source().url();
    const Strings errors = save(editors);
    ASSERT_EQ(errors.size(), 1u);
    // Named by the item's file in the library, not by the working copy the tool wrote.
    EXPECT_NE(errors.front().find(refusedFile.string()), std::string::npos) << errors.front();
    EXPECT_EQ(errors.front().find(editors[2]->temporaryURL().string()), std::string::npos) << errors.front();

    // A change for each written item: the new versions took the old ones' places, so that nothing is left to delete.
    EXPECT_EQ(photos.library->changeCount(), 2u);
    const auto items = photos.library->allAssets();
    ASSERT_EQ(items.size(), 3u);
    // The identifier survives while the asset object does not: items[0] has the name of dated but
    // is a different object, as the pointer checks below show. The refused item is still the same
    // object.
    EXPECT_EQ(items[0]->localIdentifier, dated->localIdentifier);
    EXPECT_EQ(items[1]->localIdentifier, created->localIdentifier);
    EXPECT_EQ(items[2], refused);

    const auto& newDated = *editors[0]->source().asset();
    EXPECT_EQ(editors[0]->source().asset(), items[0]);
    EXPECT_NE(editors[0]->source().asset(), dated);
    EXPECT_TRUE(newDated.isFavorite);
    EXPECT_TRUE(newDated.isHidden);
    ASSERT_TRUE(newDated.creationDate);
    // 2021-05-03 10:34:56 UTC, the DateTimeOriginal given above; the CreateDate of 2000 loses to
    // it. The tag has no offset, so the number depends on the time zone fixed at the start of the
    // test.
    EXPECT_EQ(newDated.creationDate->unixTime(), 1620038096.0);
    ASSERT_TRUE(newDated.location);
    EXPECT_NEAR(newDated.location->coordinate.latitude, 48.85837, 1e-6);
    EXPECT_NEAR(newDated.location->coordinate.longitude, 2.294481, 1e-6);
    EXPECT_NEAR(newDated.location->altitude, 35, 1e-6);

    const auto& newCreated = *editors[1]->source().asset();
    EXPECT_EQ(editors[1]->source().asset(), items[1]);
    EXPECT_FALSE(newCreated.isFavorite);
    EXPECT_FALSE(newCreated.isHidden);
    EXPECT_EQ(newCreated.creationDate, created->creationDate) << "no date was edited: the item keeps its own";
    EXPECT_FALSE(newCreated.location);

    for (int index : {0, 1}) {
        const auto& editor = editors[index];
        EXPECT_EQ(editor->source().url(), photos.library->fileURL(editor->source().asset()->localIdentifier));
        EXPECT_EQ(tasktest::toolValue(editor->source().url(), "XMP:Title"), "Replaced");
        EXPECT_FALSE(editor->isEdited());
    }
    EXPECT_EQ(editors[2]->source().asset(), refused);
    EXPECT_TRUE(editors[2]->isEdited());
    // Covers the refused item as well: its working copy goes although its edit is still pending.
    for (const auto& editor : editors)
        EXPECT_FALSE(std::filesystem::exists(editor->temporaryURL())) << editor->temporaryURL();
}

// Three saves of one item, each starting from the asset the previous one left in the editor. The
// first edits a title, the second the capture date, the third the capture date together with its
// offset.
TEST(PhotoAssetHelpers, AnItemKeepsItsOwnDateUnlessTheEditChangesTheCaptureDate) {
    const storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    Library photos(dir);
    const auto file =
        testsupport::taggedTinyJpeg(dir, "import/raw.jpg", {"-EXIF:DateTimeOriginal=2018:02:21 10:00:00"});
    PhotoAsset properties;
    // Differs from the 2018 date inside the file, so a save that wrongly took the file's date
    // would show.
    properties.creationDate = platform::Date::fromUnixTime(1599998400.0); // 2020-09-13 12:00 UTC
    const auto item = photos.library->addAsset(file, properties);
    ASSERT_EQ(item->creationDate, properties.creationDate);

    auto editors = photos.editors({item});
    editors[0]->setValue("Renamed", xmpTitle);
    EXPECT_EQ(save(editors), Strings{});
    EXPECT_EQ(editors[0]->source().asset()->creationDate, properties.creationDate) << "no date was edited";

    editors[0]->setValue("2019:01:02 03:04:05", TagName("EXIF", "DateTimeOriginal"));
    EXPECT_EQ(save(editors), Strings{});
    ASSERT_TRUE(editors[0]->source().asset()->creationDate);
    // 2019-01-02 03:04:05 read as UTC, the zone set for the test, because the file records no
    // offset yet.
    EXPECT_EQ(editors[0]->source().asset()->creationDate->unixTime(), 1546398245.0) << "the capture date was edited";

    // On the offset the file records for it.
    editors[0]->setValue("2019:01:02 13:03:31", TagName("EXIF", "DateTimeOriginal"));
    editors[0]->setValue("-06:00", TagName("EXIF", "OffsetTimeOriginal"));
    EXPECT_EQ(save(editors), Strings{});
    ASSERT_TRUE(editors[0]->source().asset()->creationDate);
    // 13:03:31 at six hours behind UTC is 19:03:31 UTC. Had the offset been ignored, the result
    // would be 21600 seconds smaller.
    EXPECT_EQ(editors[0]->source().asset()->creationDate->unixTime(), 1546455811.0) << "19:03:31 UTC";
}

// The edit touches just the title, so the position has to come through the replacement from the
// movie's own QuickTime tag.
TEST(PhotoAssetHelpers, AMovieItemKeepsItsQuickTimePosition) {
    testsupport::TempDir dir;
    Library photos(dir);
    const auto file = dir.write("import/clip.mp4", testsupport::tinyMp4());
    testsupport::exiftool({"-q", "-overwrite_original", "-QuickTime:GPSCoordinates=40.6892, -74.0445", file.string()});
    platform::PhotoAsset properties;
    // The media type is stated here by the test; the check after the save shows that the new
    // version is still a video.
    properties.mediaType = platform::PhotoAssetMediaType::video;
    const auto item = photos.library->addAsset(file, properties);
    const Editors editors = photos.editors({item});
    editors[0]->setValue("Harbour", TagName("QuickTime", "Title"));

    EXPECT_EQ(save(editors), Strings{});
    const auto& replaced = *editors[0]->source().asset();
    EXPECT_EQ(replaced.localIdentifier, item->localIdentifier);
    EXPECT_EQ(replaced.mediaType, platform::PhotoAssetMediaType::video);
    ASSERT_TRUE(replaced.location);
    // Compared to the four decimals the tag was given, with the sign of the western longitude
    // kept.
    EXPECT_NEAR(replaced.location->coordinate.latitude, 40.6892, 1e-4);
    EXPECT_NEAR(replaced.location->coordinate.longitude, -74.0445, 1e-4);
    EXPECT_EQ(tasktest::toolValue(editors[0]->source().url(), "QuickTime:Title"), "Harbour");
}

// A save that meets an undecided permission asks for it once and stops with a single error. It
// writes nothing, and the user can save again after answering.
TEST(PhotoAssetHelpers, ASaveOfItemsWaitsForPermission) {
    testsupport::TempDir dir;
    Library photos(dir);
    photos.library->setAuthorizationStatus(PhotoAccessLevel::readWrite, PhotoAuthorizationStatus::notDetermined);
    const auto item = photos.addJpeg(dir, "a.jpg", {});
    const auto file = dir.write("b.jpg", testsupport::tinyJpeg());
    Editors editors = photos.editors({item});
    // An ordinary file joins the item in the same save. It needs no library permission, yet it is
    // held back with the item, so the save does not end half done.
    editors.push_back(tasktest::readEditors({file}).at(0));
    for (const auto& editor : editors)
        editor->setValue("Later", xmpTitle);

    // One error stands for the whole save, not one for each editor.
    EXPECT_EQ(save(editors), Strings{"Unauthorized access"});
    EXPECT_EQ(photos.library->authorizationRequestCount(), 1u);
    EXPECT_TRUE(editors[0]->isEdited());
    EXPECT_TRUE(editors[1]->isEdited());
    EXPECT_EQ(photos.library->changeCount(), 0u);

    // The user said yes meanwhile.
    EXPECT_EQ(save(editors), Strings{});
    EXPECT_FALSE(editors[0]->isEdited());
    EXPECT_NE(editors[0]->source().asset(), item);
    EXPECT_EQ(tasktest::toolValue(file, "XMP:Title"), "Later");
}

// Drives the two steps of a save by hand, preparing and then replacing, so that a failure can be
// placed between them.
TEST(PhotoAssetHelpers, TemporaryCopiesGoAndItemsStayWhenTheChangeFails) {
    testsupport::TempDir dir;
    Library photos(dir);
    const auto item = photos.addJpeg(dir, "a.jpg", {});
    const auto file = *photos.library->fileURL(item->localIdentifier);
    const Editors editors = photos.editors({item});
    // Makes the working copies; the result has to be handed to updateAndReplaceAssets along with
    // the same editors.
    const auto prepared = prepareAssetsForUpdate(*photos.library, editors);
    ASSERT_TRUE(std::filesystem::exists(editors[0]->temporaryURL()));
    // Stands in for the tool's write: the edit is now in the working copy, and the library's file
    // does not have it yet.
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:Title=Unsaved", editors[0]->temporaryURL().string()});

    // Arms the failure after the preparation and before the replacement, so that it strikes the
    // change for the single item.
    photos.library->failChange(0, "Replacement refused");
    // A refused change is returned and not thrown: each pair holds the editor and the exception
    // that stopped it, so other items could still go through.
    const auto unreplaced = updateAndReplaceAssets(*photos.library, editors, prepared);
    ASSERT_EQ(unreplaced.size(), 1u);
    EXPECT_EQ(unreplaced[0].first, editors[0]);
    try {
        // The stored exception is thrown again to check its type and text; one of another type
        // would leave the try block and fail the test.
        std::rethrow_exception(unreplaced[0].second);
    } catch (const platform::PhotoLibraryError& error) {
        EXPECT_STREQ(error.what(), "Replacement refused");
    }
    // The copy is removed on failure too, while the editor and the library go on sharing the old
    // asset object.
    EXPECT_FALSE(std::filesystem::exists(editors[0]->temporaryURL()));
    EXPECT_EQ(editors[0]->source().asset(), item);
    EXPECT_EQ(photos.library->allAssets(), (std::vector{item}));
    EXPECT_EQ(tasktest::toolValue(file, "XMP:Title"), "");
}

// Files outside the library may be passed through both steps: they cause no change and leave no
// working copy behind.
TEST(PhotoAssetHelpers, EditorsWithoutItemsLeaveTheLibraryAlone) {
    testsupport::TempDir dir;
    Library photos(dir);
    const auto file = dir.write("a.jpg", testsupport::tinyJpeg());
    const Editors editors = tasktest::readEditors({file});
    updateAndReplaceAssets(*photos.library, editors, prepareAssetsForUpdate(*photos.library, editors));
    EXPECT_EQ(photos.library->changeCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(editors.at(0)->temporaryURL()));
}

// The kind is decided by the extension alone, whatever its case; none of these files is created. A
// sidecar, an unknown extension and a name without one give no request.
TEST(PhotoAssetHelpers, CreationRequestsFollowTheMediaKindOfTheExtension) {
    struct Case {
        const char* name;
        std::optional<platform::PhotoAssetMediaType> expected;
    };
    const std::vector<Case> cases = {{"clip.mov", platform::PhotoAssetMediaType::video},
                                     {"a.jpg", platform::PhotoAssetMediaType::image},
                                     {"B.JPG", platform::PhotoAssetMediaType::image},
                                     {"a.xmp", std::nullopt},
                                     {"a.unknownextension", std::nullopt},
                                     {"folder", std::nullopt}};
    // The callback answers with a fixed identifier, so the change can be tried without a library
    // behind it.
    platform::PhotoLibraryChange change(
        [](const std::filesystem::path&, const std::optional<std::string>&) { return std::string("new"); });
    for (const Case& test : cases) {
        const auto* request = creationRequestForAssetFromURL(change, test.name);
        // An assertion and not an expectation: it ends the test on a mismatch, so that an
        // unexpected request is not compared with an empty optional below.
        ASSERT_EQ(request != nullptr, test.expected.has_value()) << test.name;
        if (request) {
            EXPECT_EQ(request->mediaType(), *test.expected) << test.name;
        }
    }
}

// The first half shows that an answer is remembered, the second that permission and ability are
// separate matters.
TEST(PhotoAssetHelpers, AskingWaitsForTheAnswerAndTheUnavailableLibraryRefusesChanges) {
    testsupport::TempDir dir;
    FolderPhotoLibrary library(dir / "Library", std::make_shared<const ImageSourcePhotoItemDescriber>());
    library.setAuthorizationAnswer(PhotoAuthorizationStatus::limited);
    EXPECT_EQ(askAutorizationIfNeeded(library, PhotoAccessLevel::addOnly), PhotoAuthorizationStatus::limited);
    // The second call returns the status already decided; the request count of one below shows
    // that the user was not asked again.
    EXPECT_EQ(askAutorizationIfNeeded(library, PhotoAccessLevel::addOnly), PhotoAuthorizationStatus::limited);
    EXPECT_EQ(library.authorizationRequestCount(), 1u);

    platform::UnavailablePhotoLibrary unavailable;
    // Access is reported as allowed here, so callers cannot take a positive answer to mean that
    // changes work; the refusal comes as an exception from the change itself.
    EXPECT_TRUE(mayAccessPhotoLibrary(unavailable, PhotoAccessLevel::readWrite));
    EXPECT_THROW(
        performChangesAndWait(unavailable, Strings{"a"}, [](platform::PhotoLibraryChange&, const std::string&) {}),
        platform::PhotoLibraryError);
}

// One item sits in a subfolder and one at the top of the library. Saving must neither move the
// first to the top nor store the second under a new numbered name.
TEST(PhotoAssetHelpers, ASavedItemKeepsItsPathAndFlags) {
    testsupport::TempDir dir;
    // Written before the library is constructed, so that it is found as an existing file. Its
    // identifier is its path relative to the library folder, Trip/harbour.jpg.
    const auto file = dir.write("Library/Trip/harbour.jpg", testsupport::tinyJpeg());
    Library photos(dir);
    const auto trip = photos.library->fetchAssets({"Trip/harbour.jpg"}, true);
    ASSERT_EQ(trip.size(), 1u);
    const auto item = photos.addJpeg(dir, "quay.jpg", {}, true);
    const auto albums = photos.library->fetchAssetCollections(platform::PhotoAssetCollectionType::album,
                                                              platform::PhotoAssetCollectionSubtype::any);
    // The subfolder Trip is the one album; quay.jpg, at the top, belongs to none.
    ASSERT_EQ(albums.size(), 1u);
    const Editors editors = photos.editors({trip[0], item});
    for (const auto& editor : editors)
        editor->setValue("Saved", xmpTitle);

    EXPECT_EQ(save(editors), Strings{});
    EXPECT_EQ(editors[0]->source().asset()->localIdentifier, "Trip/harbour.jpg");
    EXPECT_EQ(editors[0]->source().url(), file);
    EXPECT_EQ(tasktest::toolValue(file, "XMP:Title"), "Saved");
    const auto album = photos.library->fetchAssets(albums[0], platform::PhotoFetchOptions());
    // The saved item is still a member of its album, and still the sole one.
    ASSERT_EQ(album.count(), 1u);
    EXPECT_EQ(album.object(0)->localIdentifier, "Trip/harbour.jpg");
    const auto& resaved = *editors[1]->source().asset();
    EXPECT_EQ(resaved.localIdentifier, "quay.jpg");
    EXPECT_TRUE(resaved.isFavorite);
    EXPECT_EQ(tasktest::toolValue(dir / "Library/quay.jpg", "XMP:Title"), "Saved");
    EXPECT_EQ(identifiersOf(photos.library->allAssets()), (Strings{"Trip/harbour.jpg", "quay.jpg"}));
    // These are the traces a save would leave if it added a new file in place of replacing the old
    // one.
    EXPECT_FALSE(std::filesystem::exists(dir / "Library/harbour.jpg"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Library/quay-2.jpg"));
}

// What a save may not lose: the library's own place and flags, including a flag changed after the
// editor was opened, and the file's modification time, from which an undated item takes its date.
TEST(PhotoAssetHelpers, ASavedItemKeepsItsRecordsAsTheyAreAtTheSaveAndItsFileTime) {
    const storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    Library photos(dir);
    platform::GeoLocation harbour;
    harbour.coordinate = {43.2965, 5.3698};
    PhotoAsset placed;
    placed.location = harbour;
    // A rotated item whose place is the library's own record, an item without a capture date edited in its
    // copyright only, and one whose place the edit moves.
    const auto rotated = photos.library->addAsset(dir.write("import/rotated.jpg", testsupport::tinyJpeg()), placed);
    const auto undated = photos.library->addAsset(dir.write("import/NoDate.jpg", testsupport::tinyJpeg()), {});
    const auto moved = photos.library->addAsset(dir.write("import/moved.jpg", testsupport::tinyJpeg()), placed);
    // 2010-01-01 00:00 UTC, converted because last_write_time works with the file clock and not
    // the system clock.
    const auto modified = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1262304000)));
    for (const auto& item : {rotated, undated, moved})
        std::filesystem::last_write_time(*photos.library->fileURL(item->localIdentifier), modified);
    // The times were changed behind the library's back, so it has to scan again; the items are
    // then fetched anew, because the asset objects returned by addAsset predate the change.
    photos.library->rescan();
    const auto items = photos.library->fetchAssets({"rotated.jpg", "NoDate.jpg", "moved.jpg"}, true);
    ASSERT_EQ(items.size(), 3u);
    ASSERT_TRUE(items[1]->creationDate);
    EXPECT_EQ(items[1]->creationDate->unixTime(), 1262304000.0) << "dated by its file";
    const Editors editors = photos.editors(items);
    rotateRightExifOrientation(*editors[0]);
    editors[1]->setValue("Ann", TagName("EXIF", "Copyright"));
    setExifGPSLocation(*editors[2], TypedTagValue<GPSLocation>::value(GPSLocation(
                                        Coordinate(48.8584, 2.2945), std::nullopt, std::nullopt, std::nullopt)));

    // Made a favourite while it is open, as the user would in the library's own file.
    auto records = platform::FolderPhotoLibraryRecords::read(photos.library->folder()).records;
    // The editor still holds the asset from before this change, without the flag. The save
    // therefore has to look at the current record, or it would write the old flag back.
    records["rotated.jpg"].isFavorite = true;
    platform::FolderPhotoLibraryRecords::write(photos.library->folder(), records);
    photos.library->rescan();

    EXPECT_EQ(save(editors), Strings{});
    const auto& newRotated = *editors[0]->source().asset();
    EXPECT_EQ(newRotated.localIdentifier, "rotated.jpg");
    EXPECT_TRUE(newRotated.isFavorite);
    ASSERT_TRUE(newRotated.location) << "the place of the record";
    // Tighter than the 1e-6 used for the moved item: this place comes from the library's record,
    // while the other passes through the file's GPS tags.
    EXPECT_NEAR(newRotated.location->coordinate.latitude, 43.2965, 1e-9);
    EXPECT_NEAR(newRotated.location->coordinate.longitude, 5.3698, 1e-9);
    EXPECT_EQ(tasktest::toolValue(editors[0]->source().url(), "EXIF:Orientation"), "Rotate 90 CW");

    const auto& newUndated = *editors[1]->source().asset();
    ASSERT_TRUE(newUndated.creationDate);
    // Without the kept file time, the new version would be dated by the moment it was written.
    EXPECT_EQ(newUndated.creationDate->unixTime(), 1262304000.0) << "not dated by the day of the save";
    EXPECT_EQ(tasktest::toolValue(editors[1]->source().url(), "EXIF:Copyright"), "Ann");

    const auto& newMoved = *editors[2]->source().asset();
    ASSERT_TRUE(newMoved.location) << "the place of the edit";
    EXPECT_NEAR(newMoved.location->coordinate.latitude, 48.8584, 1e-6);
    EXPECT_NEAR(newMoved.location->coordinate.longitude, 2.2945, 1e-6);

    // The replaced files were rewritten by the save, yet all three carry the time set before it.
    for (const auto& editor : editors)
        EXPECT_EQ(std::filesystem::last_write_time(editor->source().url()), modified) << editor->source().url();
    // Read from disk, not from the library's memory, to show that the flag and the place were
    // stored.
    const auto kept = platform::FolderPhotoLibraryRecords::read(photos.library->folder()).records;
    ASSERT_TRUE(kept.contains("rotated.jpg"));
    EXPECT_TRUE(kept.at("rotated.jpg").isFavorite);
    EXPECT_TRUE(kept.at("rotated.jpg").location);
}

// Two items edited and saved at once, the library refusing the second one's new version: the first is saved with
// its record, the second keeps its file, its record and its edit, and its error names its file in the library. The
// library refuses it as an immutable file does where the test may set the flag, and through a failed change
// everywhere.
TEST(PhotoAssetHelpers, AnItemTheLibraryRefusesKeepsItsEditAndTheOthersAreSaved) {
    struct Refusal {
        std::string name;
        /// Makes the library refuse the item's new version; false where it cannot here.
        std::function<std::unique_ptr<testsupport::ImmutableFlag>(FolderPhotoLibrary&, const std::filesystem::path&,
                                                                  bool&)>
            make;
        std::string reason;
    };
    const std::vector<Refusal> refusals = {
        {"an immutable file",
         [](FolderPhotoLibrary&, const std::filesystem::path& file, bool& made) {
             auto flag = std::make_unique<testsupport::ImmutableFlag>(file);
             made = flag->isSet();
             return flag;
         },
         "(the file is immutable)"},
        {"a refused change",
         [](FolderPhotoLibrary& library, const std::filesystem::path&, bool& made) {
             // Changes are counted from zero, so 1 is the second one in the save: writable.jpg is
             // replaced first and locked.jpg is refused.
             library.failChange(1, "The library refused the item");
             made = true;
             return std::unique_ptr<testsupport::ImmutableFlag>();
         },
         "The library refused the item"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        testsupport::TempDir dir;
        Library photos(dir);
        const auto writable = photos.addJpeg(dir, "writable.jpg", {});
        // Added as a favourite, so that it has a record of its own to compare after the refusal.
        const auto locked = photos.addJpeg(dir, "locked.jpg", {}, true);
        const auto lockedFile = *photos.library->fileURL(locked->localIdentifier);
        const auto lockedBytes = testsupport::readFile(lockedFile);
        const Editors editors = photos.editors({writable, locked});
        // Both items get the same new position. It must then appear in the first one's record and
        // stay out of the second one's.
        for (const auto& editor : editors)
            setExifGPSLocation(*editor, TypedTagValue<GPSLocation>::value(GPSLocation(
                                            Coordinate(48.8584, 2.2945), std::nullopt, std::nullopt, std::nullopt)));
        bool made = false;
        // Set up after the items are opened, so that the refusal meets the save and not the
        // import. Being declared after the temporary folder, the flag is destroyed before it, also
        // when the loop goes on early.
        const auto flag = refusal.make(*photos.library, lockedFile, made);
        if (!made) {
            std::cout << "skipped: " << refusal.name << " cannot be made here\n";
            continue;
        }

        const Strings errors = save(editors);
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_NE(errors.front().find(refusal.reason), std::string::npos) << errors.front();
        // The path is checked in this case alone, where the reason comes from the file itself.
        if (refusal.name == "an immutable file") {
            EXPECT_NE(errors.front().find(lockedFile.string()), std::string::npos) << errors.front();
        }
        EXPECT_EQ(errors.front().find("storage-"), std::string::npos) << errors.front();

        EXPECT_FALSE(editors[0]->isEdited());
        EXPECT_NE(editors[0]->source().asset(), writable);
        ASSERT_TRUE(editors[0]->source().asset()->location);
        EXPECT_NEAR(editors[0]->source().asset()->location->coordinate.latitude, 48.8584, 1e-6);
        EXPECT_EQ(tasktest::toolValue(editors[0]->source().url(), "GPS:GPSLatitudeRef"), "North");

        EXPECT_TRUE(editors[1]->isEdited());
        EXPECT_EQ(editors[1]->source().asset(), locked);
        // Compared byte by byte, so that even a rewrite with equal tags would be noticed.
        EXPECT_EQ(testsupport::readFile(lockedFile), lockedBytes);
        const auto records = platform::FolderPhotoLibraryRecords::read(photos.library->folder()).records;
        ASSERT_TRUE(records.contains("locked.jpg"));
        EXPECT_TRUE(records.at("locked.jpg").isFavorite);
        // Neither the file nor the record may take the new position by itself; a record updated
        // ahead of the refused replacement would show here.
        EXPECT_FALSE(records.at("locked.jpg").location) << "no record without its file";
        ASSERT_TRUE(records.contains("writable.jpg"));
        EXPECT_TRUE(records.at("writable.jpg").location);
        // Fetched again, so that the library's present state is judged and not the asset object
        // the editor kept.
        const auto now = photos.library->fetchAssets({"locked.jpg"}, true);
        ASSERT_EQ(now.size(), 1u);
        EXPECT_FALSE(now[0]->location);
        EXPECT_FALSE(std::filesystem::exists(editors[1]->temporaryURL()));
    }
}
