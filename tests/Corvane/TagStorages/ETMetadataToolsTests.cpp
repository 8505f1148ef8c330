/*
 * Runs the coordinate reader and the metadata cleaner on real JPEG files and checks the results,
 * partly with the exiftool command itself. Both throw their own ReadError without sources, but
 * they treat a missing file differently: the reader leaves an empty entry, while the cleaner
 * throws ETError.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETCoordinateReader.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETMetadataCleaner.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

using storagetest::source;

TEST(ETCoordinateReader, OneEntryPerSourceInOrder) {
    testsupport::TempDir dir;
    const auto gps = storagetest::richJpeg(dir, "gps.jpg");
    const auto nogps = storagetest::richJpeg(dir, "nogps.jpg");
    // Strips the GPS tags in place, so the second file differs from the first only by having no
    // position.
    testsupport::exiftool({"-q", "-overwrite_original", "-gps:all=", nogps.string()});
    ETCoordinateReader reader;
    reader.ignoreMinorErrors = true;
    reader.storageSources = {source(gps), source(nogps)};
    auto coordinates = reader.read();
    ASSERT_EQ(coordinates.size(), 2u);
    ASSERT_TRUE(coordinates[0]);
    EXPECT_NEAR(coordinates[0]->latitude.value, 48.85837, 1e-9);
    EXPECT_NEAR(coordinates[0]->longitude.value, 2.294481, 1e-9);
    EXPECT_FALSE(coordinates[1]);

    // A file that cannot be read keeps its place as an empty entry, so results still line up with
    // the sources by index.
    reader.storageSources = {source(dir / "missing.jpg"), source(gps, "secret")};
    coordinates = reader.read();
    ASSERT_EQ(coordinates.size(), 2u);
    EXPECT_FALSE(coordinates[0]);
    EXPECT_TRUE(coordinates[1]);

    EXPECT_THROW(ETCoordinateReader().read(), ETCoordinateReader::ReadError);
}

TEST(ETCoordinateReader, ReadsOnlyLinesOfExactlyTwoNumbers) {
    const auto paris = ETCoordinateReader::coordinate("+48.858370\t+2.294481");
    ASSERT_TRUE(paris);
    EXPECT_DOUBLE_EQ(paris->latitude.value, 48.85837);
    // The sign chooses the reference: a negative latitude is south, a positive longitude east.
    const auto sydney = ETCoordinateReader::coordinate("-33.856784\t+151.215297");
    ASSERT_TRUE(sydney);
    EXPECT_EQ(sydney->latitude.reference, Latitude::Reference::south);
    EXPECT_EQ(sydney->longitude.reference, Longitude::Reference::east);
    // Four numbers on one line are refused as a whole; the first two are not taken.
    for (const char* line : {"-\t-", "", "+1.0\t+2.0 +3.0\t+4.0", "north\teast"})
        EXPECT_FALSE(ETCoordinateReader::coordinate(line)) << line;
}

TEST(ETMetadataCleaner, LeavesNoEXIFIPTCOrXMP) {
    testsupport::TempDir dir;
    const auto file = storagetest::richJpeg(dir, "photo.jpg");
    ETMetadataCleaner cleaner;
    cleaner.storageSources = {source(file)};
    cleaner.clean();
    // Asks for the three groups by name, so that tags describing the file itself do not appear in
    // the output.
    const auto left =
        testsupport::runCommand({"exiftool", "-s", "-G", "-EXIF:all", "-IPTC:all", "-XMP:all", file.string()});
    EXPECT_EQ(left.out, "");

    EXPECT_THROW(ETMetadataCleaner().clean(), ETMetadataCleaner::ReadError);
    cleaner.storageSources = {source(dir / "missing.jpg")};
    EXPECT_THROW(cleaner.clean(), ETError);
}
