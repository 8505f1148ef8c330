/*
 * Writes one location into a real file, saves it through the tool, then reads the file again as
 * raw tags and through a second editor. The raw tags show how a position is split over the EXIF,
 * XMP, IPTC and QuickTime fields; the second editor shows that the parts join up into the signed
 * coordinate again. The order is set, save, read, because the file holds none of the location
 * before the save.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"
#include "EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Latitude and altitude are negative while longitude is positive, so one location covers both
// signs.
Location sydney() {
    Location location(-33.8688, 151.2093);
    location.altitude = -12.5;
    location.direction = 90.0;
    location.city = "Sydney";
    location.state = "NSW";
    location.countryName = "Australia";
    location.countryCode = "AU";
    return location;
}

class LocationRoundTripTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so TZ is already UTC when tzset() makes the C
    // library take it up.
    LocationRoundTripTest() { tzset(); }
    ~LocationRoundTripTest() override { tzset(); }

    testsupport::ScopedEnvironment zone{"TZ", "UTC"};
    platform::ManualMainQueue mainQueue;
    testsupport::TempDir dir;
};

} // namespace

TEST_F(LocationRoundTripTest, JpegCarriesEveryFamilyWithTheRightSigns) {
    const auto path = dir.write("photo.jpg", testsupport::tinyJpeg());
    const auto editor = testsupport::readToolEditor(path);
    setLocation(*editor, TypedTagValue<Location>::value(sydney()));
    testsupport::saveWithTool(*editor);
    const auto tags = testsupport::toolTags(path);
    // EXIF keeps a magnitude and puts the sign in a reference tag: -33.8688 becomes 33.8688 with
    // S, and altitude -12.5 becomes 12.5 with reference 1. XMP keeps the sign in the number.
    EXPECT_NEAR(tags.at("GPS:GPSLatitude").get<double>(), 33.8688, 1e-6);
    EXPECT_EQ(tags.at("GPS:GPSLatitudeRef"), "S");
    EXPECT_NEAR(tags.at("GPS:GPSLongitude").get<double>(), 151.2093, 1e-6);
    EXPECT_EQ(tags.at("GPS:GPSLongitudeRef"), "E");
    EXPECT_NEAR(tags.at("GPS:GPSAltitude").get<double>(), 12.5, 1e-6);
    EXPECT_EQ(tags.at("GPS:GPSAltitudeRef"), 1);
    EXPECT_NEAR(tags.at("GPS:GPSImgDirection").get<double>(), 90, 1e-6);
    EXPECT_NEAR(tags.at("XMP-exif:GPSLatitude").get<double>(), -33.8688, 1e-6);
    EXPECT_NEAR(tags.at("XMP-exif:GPSLongitude").get<double>(), 151.2093, 1e-6);
    EXPECT_EQ(tags.at("IPTC:City"), "Sydney");
    EXPECT_EQ(tags.at("IPTC:Country-PrimaryLocationCode"), "AUS") << "the IIM field holds the three-letter code";
    EXPECT_EQ(tags.at("XMP-photoshop:City"), "Sydney");
    EXPECT_FALSE(editor->isEdited());

    // A second editor has to answer here, as the first could reply from the value it was given.
    const auto reread = testsupport::readToolEditor(path);
    const auto coordinate = gpsCoordinate(*reread);
    ASSERT_TRUE(coordinate);
    EXPECT_NEAR(coordinate->latitude.value, -33.8688, 1e-6);
}

TEST_F(LocationRoundTripTest, MovieCarriesQuickTimeCoordinates) {
    const auto path = dir.write("movie.mov", testsupport::tinyMp4());
    const auto editor = testsupport::readToolEditor(path);
    setLocation(*editor, TypedTagValue<Location>::value(sydney()));
    testsupport::saveWithTool(*editor);
    const auto tags = testsupport::toolTags(path);
    // Searching the whole dump keeps the check independent of the group the tool lists the tag
    // under.
    EXPECT_NE(tags.dump().find("GPSCoordinates"), std::string::npos) << tags.dump();
    const auto reread = testsupport::readToolEditor(path);
    const auto coordinate = gpsCoordinate(*reread);
    ASSERT_TRUE(coordinate);
    EXPECT_NEAR(coordinate->latitude.value, -33.8688, 1e-4);
    EXPECT_NEAR(coordinate->longitude.value, 151.2093, 1e-4);
}
