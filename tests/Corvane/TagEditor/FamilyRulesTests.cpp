/*
 * Checks how each tag family turns its texts into typed values and back, on editors built in
 * memory. Each test fills an editor with raw texts, calls the family's free functions, and
 * compares either the typed result or the text the editor now holds. The families differ in where
 * they keep a sign, which malformed texts they accept and what an absent part does to existing
 * tags. The last test sends one location through all the families at once and then restores it.
 */
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+IPTC.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+QuickTime.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+XMP.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using testsupport::RawValues;

std::shared_ptr<TagEditor> fileEditorOf(const std::string& file, const RawValues& values) {
    return testsupport::editorWithValues(file, values);
}

using testsupport::current;

class FamilyRulesTest : public ::testing::Test {
protected:
    // The zone member is set before this body runs, so tzset picks up Europe/Paris. The date test
    // depends on it.
    FamilyRulesTest() { tzset(); }
    ~FamilyRulesTest() override { tzset(); }

    testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
    platform::ManualMainQueue mainQueue;
};

} // namespace

TEST_F(FamilyRulesTest, ExifOrientationTexts) {
    // Text that is no number, or has a leading space, reads as 1. Numbers are clamped to 1 to 8,
    // so "-3" gives 1 and "12" gives 8.
    const std::pair<const char*, int> cases[] = {{"", 1},   {"abc", 1}, {"0", 1}, {"-3", 1},
                                                 {"12", 8}, {" 6", 1},  {"6", 6}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(exifOrientationValue(*fileEditorOf("a.jpg", {{"EXIF:Orientation", text}})), expected) << text;
    const auto editor = fileEditorOf("a.jpg", {});
    EXPECT_EQ(exifOrientation(*editor), ExifOrientation::horizontal);
    std::vector<std::string> written;
    // An editor without the tag starts at 1, and four right turns run 6, 3, 8 and back to 1.
    for (int i = 0; i < 4; ++i) {
        rotateRightExifOrientation(*editor);
        written.push_back(*current(*editor, "EXIF:Orientation"));
    }
    EXPECT_EQ(written, (std::vector<std::string>{"6", "3", "8", "1"}));
    // Writing clamps as reading does: 0 is stored as "1" and 9 as "8".
    setExifOrientationValue(*editor, 0);
    EXPECT_EQ(current(*editor, "EXIF:Orientation"), "1");
    setExifOrientationValue(*editor, 9);
    EXPECT_EQ(current(*editor, "EXIF:Orientation"), "8");
}

TEST_F(FamilyRulesTest, ExifGPSReading) {
    struct Case {
        RawValues values;
        std::optional<double> latitude;
    };
    // The hemisphere comes from the reference alone: "S" negates, while lowercase "s" or no
    // reference leaves the value positive. A number with its own minus sign is refused, and a
    // decimal comma is accepted.
    const Case cases[] = {
        {{{"EXIF:GPSLatitude", "48.8584"}, {"EXIF:GPSLatitudeRef", "S"}}, -48.8584},
        {{{"EXIF:GPSLatitude", "48.8584"}, {"EXIF:GPSLatitudeRef", "s"}}, 48.8584},
        {{{"EXIF:GPSLatitude", "48.8584"}}, 48.8584},
        {{{"EXIF:GPSLatitude", "-48.8584"}}, std::nullopt},
        {{{"EXIF:GPSLatitude", "48,8584"}}, 48.8584},
        {{{"EXIF:GPSLatitude", "north"}}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto latitude = exifGPSLatitude(*fileEditorOf("a.jpg", c.values));
        // This must be an ASSERT: the lines below dereference both optionals once one of them is
        // known to be set.
        ASSERT_EQ(latitude.has_value(), c.latitude.has_value()) << c.values[0].second;
        if (latitude) {
            EXPECT_DOUBLE_EQ(latitude->value, *c.latitude);
        }
    }
    // Reference "1" means below sea level, so 35 reads as -35.
    const auto below =
        exifGPSAltitude(*fileEditorOf("a.jpg", {{"EXIF:GPSAltitude", "35"}, {"EXIF:GPSAltitudeRef", "1"}}));
    ASSERT_TRUE(below);
    EXPECT_EQ(below->value, -35);
    EXPECT_EQ(below->reference, Altitude::Reference::below);
    // Zero has no side: it reads as above even though the file says "1".
    const auto zero =
        exifGPSAltitude(*fileEditorOf("a.jpg", {{"EXIF:GPSAltitude", "0"}, {"EXIF:GPSAltitudeRef", "1"}}));
    EXPECT_EQ(zero->reference, Altitude::Reference::above);
}

TEST_F(FamilyRulesTest, ExifGPSStampsReadFractionalSecondsAndNeedBothParts) {
    const auto both = fileEditorOf("a.jpg", {{"EXIF:GPSLatitude", "1"},
                                             {"EXIF:GPSLongitude", "2"},
                                             {"EXIF:GPSDateStamp", "2024:02:29"},
                                             {"EXIF:GPSTimeStamp", "10:11:12.5"}});
    // The fraction is dropped, not rounded: "10:11:12.5" gives second 12.
    const auto stamp = exifGPSStamp(*both);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(
        (std::array<int64_t, 6>{stamp->year, stamp->month, stamp->day, stamp->hour, stamp->minute, stamp->second}),
        (std::array<int64_t, 6>{2024, 2, 29, 10, 11, 12}));
    const auto dateOnly = fileEditorOf(
        "a.jpg", {{"EXIF:GPSLatitude", "1"}, {"EXIF:GPSLongitude", "2"}, {"EXIF:GPSDateStamp", "2024:02:29"}});
    EXPECT_FALSE(exifGPSStamp(*dateOnly));
    // A missing time costs only the stamp; the location itself is still returned.
    const auto location = exifGPSLocation(*dateOnly);
    ASSERT_TRUE(location);
    EXPECT_FALSE(location->stamp);
}

TEST_F(FamilyRulesTest, ExifGPSWriting) {
    const auto editor = fileEditorOf("a.jpg", {{"EXIF:GPSDateStamp", "2024:01:01"}, {"EXIF:GPSAltitude", "3"}});
    // The signs move into the reference tags: latitude -33.5 becomes "33.50000000" with "S", and
    // altitude -10 becomes "10.00000000" with "1". The direction is written with reference "T", as
    // the file has none of its own.
    setExifGPSLocation(*editor, TypedTagValue<GPSLocation>::value(
                                    GPSLocation(Coordinate(-33.5, 151.25), Altitude(-10), 270.0, std::nullopt)));
    const std::pair<const char*, const char*> written[] = {
        {"EXIF:GPSLatitude", "33.50000000"},      {"EXIF:GPSLatitudeRef", "S"},
        {"EXIF:GPSLongitude", "151.25000000"},    {"EXIF:GPSLongitudeRef", "E"},
        {"EXIF:GPSAltitude", "10.00000000"},      {"EXIF:GPSAltitudeRef", "1"},
        {"EXIF:GPSImgDirection", "270.00000000"}, {"EXIF:GPSImgDirectionRef", "T"}};
    for (const auto& [name, text] : written)
        EXPECT_EQ(current(*editor, name), text) << name;
    // Only the coordinate is given here, so the altitude and direction written by the first call
    // must survive the second.
    setExifGPSLocation(*editor, TypedTagValue<GPSLocation>::value(
                                    GPSLocation(Coordinate(1, 2), std::nullopt, std::nullopt, std::nullopt)));
    EXPECT_EQ(current(*editor, "EXIF:GPSAltitude"), "10.00000000") << "a location without altitude keeps the file's";
    EXPECT_EQ(current(*editor, "EXIF:GPSImgDirection"), "270.00000000") << "and its direction";
    EXPECT_EQ(current(*editor, "EXIF:GPSDateStamp"), "2024:01:01") << "stamps are left alone";
    // A clear is itself an edit, and the editor still reports at least one location value after
    // it.
    setExifGPSLocation(*editor, TypedTagValue<GPSLocation>::clear());
    EXPECT_TRUE(hasOneOrMoreExifLocationValues(*editor));
    EXPECT_TRUE(oneOrMoreExifLocationTagsAreEdited(*editor));
}

TEST_F(FamilyRulesTest, ExifThumbnail) {
    // A length of "0" counts as no thumbnail, although the tag is present.
    EXPECT_FALSE(hasCurrentExifThumbnail(*fileEditorOf("a.jpg", {{"EXIF:ThumbnailLength", "0"}})));
    const auto editor = fileEditorOf("a.jpg", {{"EXIF:ThumbnailLength", "5120"}, {"EXIF:ThumbnailImage", "(Binary)"}});
    EXPECT_TRUE(hasCurrentExifThumbnail(*editor));
    clearExifThumbnail(*editor);
    EXPECT_TRUE(isExifThumbnailEdited(*editor));
    // Restoring must remove the edit altogether, not write the old value back as a new one, so the
    // whole editor ends up unedited.
    restoreExifThumbnail(*editor);
    EXPECT_FALSE(isExifThumbnailEdited(*editor));
    EXPECT_FALSE(editor->isEdited());
}

TEST_F(FamilyRulesTest, XmpPositionIsSignedAndHasNoInventedDirectionOrStamp) {
    const auto editor = fileEditorOf("a.jpg", {});
    // Unlike EXIF, the XMP coordinate keeps its sign in the number, so -33.5 is written as
    // "-33.50000000".
    setXmpGPSCoordinate(*editor, TypedTagValue<Coordinate>::value(Coordinate(-33.5, -70.25)));
    EXPECT_EQ(current(*editor, "XMP:GPSLatitude"), "-33.50000000");
    EXPECT_EQ(current(*editor, "XMP:GPSLongitude"), "-70.25000000");
    const auto location = xmpGPSLocation(*editor);
    ASSERT_TRUE(location);
    EXPECT_DOUBLE_EQ(location->coordinate.latitude.value, -33.5);
    EXPECT_DOUBLE_EQ(location->coordinate.longitude.value, -70.25);
    EXPECT_FALSE(location->direction);
    EXPECT_FALSE(location->stamp);

    // A separate reference is still honoured on reading: "48.5" with "S" gives -48.5.
    const auto south =
        fileEditorOf("a.jpg", {{"XMP:GPSLatitude", "48.5"}, {"XMP:GPSLatitudeRef", "S"}, {"XMP:GPSLongitude", "2"}});
    EXPECT_DOUBLE_EQ(xmpGPSLatitude(*south)->value, -48.5);
    // Altitude differs from the coordinate in XMP: -10 is split into the size "10.00000000" and
    // the reference "1".
    setXmpGPSAltitude(*south, TypedTagValue<Altitude>::value(Altitude(-10)));
    EXPECT_EQ(current(*south, "XMP:GPSAltitude"), "10.00000000");
    EXPECT_EQ(current(*south, "XMP:GPSAltitudeRef"), "1");
}

TEST_F(FamilyRulesTest, XmpDateReadsZoneAndFractionWithoutShift) {
    const auto editor = fileEditorOf("a.jpg", {{"XMP:GPSDateTime", "2024:06:01 10:11:12.5Z"}});
    // The stamp comes back in local time, which is why the fixture fixes the zone.
    const auto stamp = xmpGPSDateTime(*editor);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->hour, 12) << "10:11 UTC is 12:11 in Paris in June";
    // Writing the local stamp and reading it again must give the same hour; a conversion applied
    // in one direction only would show as a two-hour shift.
    setXmpGPSDateTime(*editor, TypedTagValue<DateTime>::value(*stamp));
    const auto again = xmpGPSDateTime(*editor);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->hour, 12);
    EXPECT_EQ(again->minute, 11);
}

TEST_F(FamilyRulesTest, TextLocations) {
    // A city of blanks counts as empty, and the XMP city does not stand in for it: the IPTC reader
    // looks at its own family.
    const auto editor = fileEditorOf("a.jpg", {{"IPTC:City", "  "}, {"XMP:City", "Lyon"}});
    EXPECT_FALSE(iptcTextLocation(*editor));
    // Only the street and the house number are set. They are joined into one text with the number
    // first, "12 Main Street".
    const auto streetOnly = TextLocation(std::nullopt, "Main Street", "12", std::nullopt, std::nullopt, std::nullopt,
                                         std::nullopt, std::nullopt);
    setIptcTextLocation(*editor, TypedTagValue<TextLocation>::value(streetOnly));
    setXmpTextLocation(*editor, TypedTagValue<TextLocation>::value(streetOnly));
    EXPECT_EQ(current(*editor, "IPTC:Sub-location"), "12 Main Street");
    EXPECT_EQ(current(*editor, "XMP:Location"), "12 Main Street");
    EXPECT_EQ(current(*editor, "XMP:City"), "") << "a missing part clears its tag";
    // Letters in either case and a numeric code are taken, but "XX" is refused despite its valid
    // length, so the check goes beyond the shape of the text. A refused code leaves the tag
    // absent.
    const std::pair<const char*, bool> codes[] = {{"fra", true}, {"FR", true}, {"250", true}, {"XX", false}};
    for (const auto& [code, taken] : codes) {
        const auto fresh = fileEditorOf("a.jpg", {});
        setIptcLocationCode(*fresh, TypedTagValue<std::string>::value(code));
        EXPECT_EQ(current(*fresh, "IPTC:Country-PrimaryLocationCode").has_value(), taken) << code;
    }
    const auto fresh = fileEditorOf("a.jpg", {});
    setXmpCountryCode(*fresh, TypedTagValue<std::string>::value("fr"));
    EXPECT_EQ(current(*fresh, "XMP:CountryCode"), "fr");
    // The XMP field takes the two-letter form. The three-letter code is ignored, and the earlier
    // "fr" stays as typed, not put into capitals.
    setXmpCountryCode(*fresh, TypedTagValue<std::string>::value("FRA"));
    EXPECT_EQ(current(*fresh, "XMP:CountryCode"), "fr");
}

TEST_F(FamilyRulesTest, QuickTimeCoordinates) {
    const auto movie = fileEditorOf("a.mov", {{"QuickTime:VideoOrientation", "6"}});
    // One right turn takes 6 to 3. The original value stays 6, since an edit never alters what was
    // read.
    rotateRightQuicktimeOrientation(*movie);
    EXPECT_EQ(originalQuicktimeOrientationValue(*movie), 6);
    EXPECT_EQ(quicktimeOrientationValue(*movie), 3);
    // Both numbers share one text with explicit signs, padded to two degree digits for latitude
    // and three for longitude, with five decimals: 0.5 and -0.5 give "+00.50000-000.50000/".
    setQuicktimeGPSCoordinate(*movie, TypedTagValue<Coordinate>::value(Coordinate(0.5, -0.5)));
    EXPECT_EQ(current(*movie, "QuickTime:GPSCoordinates"), "+00.50000-000.50000/");
    // A third number, the altitude, may follow the pair and must not disturb how it is read.
    const auto withAltitude = fileEditorOf("a.mov", {{"QuickTime:GPSCoordinates", "+48.85840+002.29450+35/"}});
    const auto coordinate = quicktimeGPSCoordinate(*withAltitude);
    ASSERT_TRUE(coordinate);
    EXPECT_NEAR(coordinate->latitude.value, 48.8584, 1e-9);
    EXPECT_FALSE(quicktimeGPSCoordinate(*fileEditorOf("a.mov", {{"QuickTime:GPSCoordinates", "word"}})));
}

TEST_F(FamilyRulesTest, WholeLocationIntoEveryFamily) {
    const auto movie = fileEditorOf("a.mov", {{"QuickTime:GPSCoordinates", "+10.00000+010.00000/"}});
    // Altitude, city and country are set one by one; the parts left unset include the direction.
    Location location(-33.8688, 151.2093);
    location.altitude = -12.5;
    location.city = "Sydney";
    location.countryName = "Australia";
    setLocation(*movie, TypedTagValue<Location>::value(location));
    // The QuickTime text carries the pair alone, so the altitude of -12.5 shows up in the XMP
    // tags, with reference "1" for below sea level.
    EXPECT_EQ(current(*movie, "QuickTime:GPSCoordinates"), "-33.86880+151.20930/");
    // The place name joins the given parts with a space.
    EXPECT_EQ(current(*movie, "QuickTime:LocationName"), "Sydney Australia");
    EXPECT_EQ(current(*movie, "XMP:GPSAltitudeRef"), "1");
    const auto back = gpsCoordinate(*movie);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->latitude.value, -33.8688, 1e-9);
    setLocation(*movie, TypedTagValue<Location>::restore());
    EXPECT_FALSE(movie->isEdited()) << "restore drops every family's edits";
}
