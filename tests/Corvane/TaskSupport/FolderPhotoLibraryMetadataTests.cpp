/*
 * Builds small photo folders in temporary directories and checks which dates, places and media
 * kinds the folder library reports for them. Each test writes or copies files, stamps known
 * metadata into them with exiftool, then opens a FolderPhotoLibrary with an
 * ImageSourcePhotoItemDescriber and compares the fetched assets with hand-computed values. A
 * scoped time zone is in force while the library is read, because an EXIF time without an offset
 * names no fixed instant.
 */
#include "Corvane/Kit/Sources/Helpers/ImageSourcePhotoItemDescriber.hpp"
#include "Platform/FolderPhotoLibrary.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using platform::PhotoItemDescriber;

TEST(FolderPhotoLibrary, DatesAndPlacesComeFromTheImageMetadataElseTheFileTime) {
    testsupport::TempDir dir;
    const auto dated = dir.write("Library/dated.jpg", testsupport::tinyJpeg());
    // CreateDate is a decoy, far from DateTimeOriginal, so a reader that picks the wrong tag fails
    // the date check. The numbers are written unsigned and the references carry the sign: S makes
    // the latitude negative, and altitude reference 1, set raw through the # suffix, means below
    // sea level, so 12 must come back as -12.
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:DateTimeOriginal=2021:05:03 10:34:56",
                           "-EXIF:CreateDate=2000:01:01 00:00:00", "-GPSLatitude=33.8568", "-GPSLatitudeRef=S",
                           "-GPSLongitude=151.2153", "-GPSLongitudeRef=E", "-GPSAltitude=12", "-GPSAltitudeRef#=1",
                           dated.string()});
    const auto plain = dir.write("Library/plain.jpg", testsupport::tinyJpeg());
    // 1500000000 is in July 2017, so a date taken from the file time cannot be confused with the
    // time of the test run.
    const auto modified = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1500000000)));
    std::filesystem::last_write_time(plain, modified);
    dir.write("Library/clip.mp4", testsupport::tinyMp4());
    // The content is JPEG, so membership of the RAW album checked below has to come from the
    // file's name.
    dir.write("Library/raw/shot.NEF", testsupport::tinyJpeg());
    dir.write("Library/notes.txt", "text");
    dir.write("Library/side.xmp", "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>");

    const storagetest::ScopedTimeZone zone("UTC");
    platform::FolderPhotoLibrary library(dir / "Library", std::make_shared<const ImageSourcePhotoItemDescriber>());
    const auto assets =
        library.fetchAssets({"dated.jpg", "plain.jpg", "clip.mp4", "raw/shot.NEF", "notes.txt", "side.xmp"}, true);
    // Six names are requested but the text file and the XMP sidecar are not photo items. The
    // remaining four keep the order of the request, which the indexes below rely on.
    ASSERT_EQ(assets.size(), 4u);
    ASSERT_TRUE(assets[0]->creationDate);
    // 2021-05-03 begins at 1620000000 in UTC, and 10:34:56 adds 38096 seconds.
    EXPECT_EQ(assets[0]->creationDate->unixTime(), 1620038096.0);
    ASSERT_TRUE(assets[0]->location);
    EXPECT_NEAR(assets[0]->location->coordinate.latitude, -33.8568, 1e-6);
    EXPECT_NEAR(assets[0]->location->coordinate.longitude, 151.2153, 1e-6);
    EXPECT_NEAR(assets[0]->location->altitude, -12, 1e-6);
    ASSERT_TRUE(assets[1]->creationDate);
    EXPECT_EQ(assets[1]->creationDate->unixTime(), 1500000000.0);
    EXPECT_FALSE(assets[1]->location);
    EXPECT_EQ(assets[2]->mediaType, platform::PhotoAssetMediaType::video);

    const auto raw = library.fetchAssetCollections(platform::PhotoAssetCollectionType::smartAlbum,
                                                   platform::PhotoAssetCollectionSubtype::smartAlbumRAW);
    ASSERT_EQ(raw.size(), 1u);
    const auto rawItems = library.fetchAssets(raw[0], platform::PhotoFetchOptions());
    ASSERT_EQ(rawItems.count(), 1u);
    EXPECT_EQ(rawItems.object(0)->localIdentifier, "raw/shot.NEF");
}

TEST(FolderPhotoLibrary, AFileTheImageEngineCannotReadIsDatedAndPlacedByTheTool) {
    testsupport::TempDir dir;
    // A Canon raw of the ISO media kind, which the image engine does not read.
    std::string raw = testsupport::tinyMp4();
    // The replacement has the same four-byte length as the brand it overwrites, so the sizes and
    // offsets inside the MP4 stay valid.
    raw.replace(raw.find("isom"), 4, "crx ");
    const auto shot = dir.write("Library/shot.CR3", raw);
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:DateTimeOriginal=2019:05:04 10:00:00", shot.string()});
    const auto clip = dir.write("Library/clip.mp4", testsupport::tinyMp4());
    testsupport::exiftool({"-q", "-overwrite_original", "-QuickTime:GPSCoordinates=40.6892, -74.0445", clip.string()});
    const auto later = dir.write("Library/later.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:DateTimeOriginal=2020:01:01 00:00:00", later.string()});
    // File times are set last, since exiftool rewrites each file and would replace them. Sharing
    // one time also means that file times alone cannot produce the order expected below.
    for (const auto& file : {shot, clip, later})
        std::filesystem::last_write_time(
            file, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1500000000))));

    const storagetest::ScopedTimeZone zone("UTC");
    platform::FolderPhotoLibrary library(dir / "Library", std::make_shared<const ImageSourcePhotoItemDescriber>());
    const auto assets = library.fetchAssets({"shot.CR3", "clip.mp4"}, true);
    ASSERT_EQ(assets.size(), 2u);
    ASSERT_TRUE(assets[0]->creationDate);
    EXPECT_EQ(assets[0]->creationDate->unixTime(), 1556964000.0) << "its capture date, not its file's time";
    ASSERT_TRUE(assets[1]->location);
    EXPECT_NEAR(assets[1]->location->coordinate.latitude, 40.6892, 1e-4);
    EXPECT_NEAR(assets[1]->location->coordinate.longitude, -74.0445, 1e-4);

    platform::PhotoFetchOptions newestFirst;
    newestFirst.sortsByCreationDateDescending = true;
    // This fetch covers the whole folder, so later.jpg, absent from the request by name, appears
    // too. Its 2020 capture date puts it ahead of shot.CR3 from 2019.
    const auto sorted = library.fetchAssets(newestFirst);
    ASSERT_EQ(sorted.count(), 3u);
    EXPECT_EQ(sorted.object(0)->localIdentifier, "later.jpg");
    EXPECT_EQ(sorted.object(1)->localIdentifier, "shot.CR3");
    EXPECT_EQ(sorted.object(2)->localIdentifier, "clip.mp4");
}

// An item's date is its capture moment on the offset the file records for it (OffsetTimeOriginal), whichever engine
// reads it, and in the computer's zone where the file records none.
TEST(FolderPhotoLibrary, AnItemsDateIsOnTheOffsetItsFileRecords) {
    // Paris in June is two hours ahead of UTC, so using the local zone, UTC or the recorded -06:00
    // gives three different results.
    const storagetest::ScopedTimeZone zone("Europe/Paris");
    testsupport::TempDir dir;
    const auto jpeg = dir.write("Library/offset.jpg", testsupport::tinyJpeg());
    const auto heic = dir / "Library/offset.heic";
    // copy_file creates no directories; the Library folder exists already because offset.jpg was
    // written first.
    std::filesystem::copy_file(testsupport::sharedFixture("carried/QuickTime.heic"), heic);
    const auto local = dir.write("Library/local.jpg", testsupport::tinyJpeg());
    for (const auto& file : {jpeg, heic})
        testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:DateTimeOriginal=2023:06:10 13:03:31",
                               "-EXIF:OffsetTimeOriginal=-06:00", file.string()});
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:DateTimeOriginal=2023:06:10 13:03:31", local.string()});

    platform::FolderPhotoLibrary library(dir / "Library", std::make_shared<const ImageSourcePhotoItemDescriber>());
    const auto assets = library.fetchAssets({"offset.jpg", "offset.heic", "local.jpg"}, true);
    ASSERT_EQ(assets.size(), 3u);
    for (const auto& asset : assets)
        ASSERT_TRUE(asset->creationDate) << asset->localIdentifier;
    EXPECT_EQ(assets[0]->creationDate->unixTime(), 1686423811.0) << "19:03:31 UTC";
    EXPECT_EQ(assets[1]->creationDate->unixTime(), 1686423811.0) << "19:03:31 UTC";
    // The same clock reading, 13:03:31, lies 28800 seconds earlier here than in the two files
    // above: the eight hours between -06:00 and +02:00.
    EXPECT_EQ(assets[2]->creationDate->unixTime(), 1686395011.0) << "11:03:31 UTC, Paris in summer";
}
