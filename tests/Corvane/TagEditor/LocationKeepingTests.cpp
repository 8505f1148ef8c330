/*
 * Edits locations in small JPEG files and checks the result with the real tool. A typical test
 * writes starting tags with the tool, reads the file into an editor, sets a location or an
 * address, saves, and reads the tags again. Parts the new value lacks must keep what the file had,
 * while tags describing the former place must go. The last test stops before saving and looks at
 * the names the editor would write.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/TagEdition/InstalledPasteboard.hpp"
#include "EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <ctime>

// Location edits against the real tool: what a location or an address does not carry stays in the file.

namespace {

class LocationKeepingTest : public ::testing::Test {
protected:
    // The zone member is already set when this body runs, so tzset takes up UTC.
    LocationKeepingTest() { tzset(); }
    ~LocationKeepingTest() override { tzset(); }

    // A phone picture: a position with altitude and a magnetic direction, in EXIF and XMP.
    std::filesystem::path phonePicture(const std::string& name) {
        const auto path = dir.write(name, testsupport::tinyJpeg());
        // The tool writes the starting tags itself, so they do not depend on the code under test.
        // The direction reference is "M" on purpose: a writer that fell back to "T" would be
        // caught.
        testsupport::exiftool({"-q", "-overwrite_original", "-GPS:GPSLatitude=43.2965", "-GPS:GPSLatitudeRef=N",
                               "-GPS:GPSLongitude=5.3698", "-GPS:GPSLongitudeRef=E", "-GPS:GPSAltitude=72.37",
                               "-GPS:GPSAltitudeRef=0", "-GPS:GPSImgDirection=342.05", "-GPS:GPSImgDirectionRef=M",
                               "-XMP-exif:GPSAltitude=72.37", "-XMP-exif:GPSAltitudeRef=0", "-IPTC:City=Marseille",
                               path.string()});
        return path;
    }

    static void expectHeightAndDirection(const nlohmann::json& tags) {
        EXPECT_NEAR(tags.value("GPS:GPSAltitude", 0.0), 72.37, 1e-6) << tags.dump();
        // The default of -1 matters: the expected value is 0, so a default of 0 would let a
        // missing tag pass.
        EXPECT_EQ(tags.value("GPS:GPSAltitudeRef", -1), 0) << tags.dump();
        EXPECT_NEAR(tags.value("GPS:GPSImgDirection", 0.0), 342.05, 1e-6) << tags.dump();
        EXPECT_EQ(tags.value("GPS:GPSImgDirectionRef", ""), "M") << tags.dump();
        EXPECT_NEAR(tags.value("XMP-exif:GPSAltitude", 0.0), 72.37, 1e-6) << tags.dump();
    }

    testsupport::ScopedEnvironment zone{"TZ", "UTC"};
    platform::ManualMainQueue mainQueue;
    testsupport::TempDir dir;
};

// A place as a search might give it: coordinate, city and country, but no altitude or direction.
// Tests that need those add them to the returned copy.
Location toledo() {
    Location place(39.8628, -4.0273);
    place.city = "Toledo";
    place.countryName = "Spain";
    place.countryCode = "ES";
    return place;
}

} // namespace

TEST_F(LocationKeepingTest, AFoundPlaceKeepsTheFilesAltitudeAndDirection) {
    const auto path = phonePicture("phone.jpg");
    const auto editor = testsupport::readToolEditor(path);
    // The position and the address are replaced, while the absent altitude and direction must
    // leave the phone's 72.37 and 342.05 in place.
    setLocation(*editor, TypedTagValue<Location>::value(toledo()));
    testsupport::saveWithTool(*editor);
    const auto tags = testsupport::toolTags(path);
    expectHeightAndDirection(tags);
    EXPECT_NEAR(tags.value("GPS:GPSLatitude", 0.0), 39.8628, 1e-6);
    // The longitude -4.0273 turns the file's "E" into "W". Keeping the old reference would put the
    // place on the wrong side of the meridian.
    EXPECT_EQ(tags.value("GPS:GPSLongitudeRef", ""), "W");
    EXPECT_EQ(tags.value("IPTC:City", ""), "Toledo");
    EXPECT_EQ(tags.value("IPTC:Country-PrimaryLocationCode", ""), "ESP") << "the IIM field holds three letters";
    // The same code is kept in two forms, "ESP" in IPTC and "ES" in XMP.
    EXPECT_EQ(tags.value("XMP-iptcCore:CountryCode", ""), "ES");
}

TEST_F(LocationKeepingTest, ANewDirectionKeepsTheMagneticReference) {
    const auto path = phonePicture("phone.jpg");
    const auto editor = testsupport::readToolEditor(path);
    auto place = toledo();
    // The number changes from 342.05 to 90, but a location carries no reference for it, so the
    // file's "M" stays.
    place.direction = 90.0;
    // The altitude goes from above to below sea level, so its reference has to change with it:
    // -3.5 is stored as 3.5 with 1.
    place.altitude = -3.5;
    setLocation(*editor, TypedTagValue<Location>::value(place));
    testsupport::saveWithTool(*editor);
    const auto tags = testsupport::toolTags(path);
    EXPECT_NEAR(tags.value("GPS:GPSImgDirection", 0.0), 90, 1e-6);
    EXPECT_EQ(tags.value("GPS:GPSImgDirectionRef", ""), "M");
    EXPECT_NEAR(tags.value("GPS:GPSAltitude", 0.0), 3.5, 1e-6);
    EXPECT_EQ(tags.value("GPS:GPSAltitudeRef", -1), 1);
}

TEST_F(LocationKeepingTest, AnAddressLeavesThePositionAlone) {
    const auto path = phonePicture("phone.jpg");
    const auto editor = testsupport::readToolEditor(path);
    // Only city, state, country and code are given. An address has no coordinate, so all position
    // tags must come through unchanged.
    setAddress(*editor,
               TypedTagValue<TextLocation>::value(TextLocation(std::nullopt, std::nullopt, std::nullopt, "Marseille",
                                                               "Provence", std::nullopt, "United Kingdom", "GB")));
    testsupport::saveWithTool(*editor);
    const auto tags = testsupport::toolTags(path);
    expectHeightAndDirection(tags);
    EXPECT_NEAR(tags.value("GPS:GPSLatitude", 0.0), 43.2965, 1e-6);
    EXPECT_NEAR(tags.value("GPS:GPSLongitude", 0.0), 5.3698, 1e-6);
    EXPECT_EQ(tags.value("IPTC:Province-State", ""), "Provence");
    EXPECT_EQ(tags.value("IPTC:Country-PrimaryLocationCode", ""), "GBR");
    EXPECT_EQ(tags.value("XMP-iptcCore:CountryCode", ""), "GB");
    // The tool's own validation must not complain about length, as it could if the two-letter "GB"
    // were put in the three-letter IPTC field.
    const auto validation = testsupport::exiftool({"-validate", "-warning", "-a", path.string()});
    EXPECT_EQ(validation.find("too short"), std::string::npos) << validation;
}

TEST_F(LocationKeepingTest, PastingALocationWithoutDirectionKeepsTheTargetsPairs) {
    // Declared first so that it lives through both the copy and the paste.
    const testsupport::InstalledPasteboard pasteboard;
    const auto source = dir.write("source.jpg", testsupport::tinyJpeg());
    // The source has a position but no altitude, direction or address, so whatever altitude and
    // direction the target shows afterwards are its own.
    testsupport::exiftool({"-q", "-overwrite_original", "-GPS:GPSLatitude=48.85", "-GPS:GPSLatitudeRef=N",
                           "-GPS:GPSLongitude=2.35", "-GPS:GPSLongitudeRef=E", source.string()});
    const auto target = phonePicture("target.jpg");
    copyTags(TagEditorList{testsupport::readToolEditor(source)}, TagNameLocationTagNames());
    const auto editor = testsupport::readToolEditor(target);
    // Position and address behave differently here: missing altitude and direction keep the
    // target's values, whereas the missing address removes its city.
    pasteTags(TagEditorList{editor}, TagNameLocationTagNames());
    testsupport::saveWithTool(*editor);
    const auto tags = testsupport::toolTags(target);
    expectHeightAndDirection(tags);
    EXPECT_NEAR(tags.value("GPS:GPSLatitude", 0.0), 48.85, 1e-6);
    EXPECT_FALSE(tags.contains("IPTC:City")) << "the source has no address: the pasted location has none";
}

TEST_F(LocationKeepingTest, ANewPlaceAgreesInEveryFamilyAndLeavesNoDescriptionOfTheOldOne) {
    const auto path = testsupport::taggedTinyJpeg(dir, "milan.jpg", testsupport::milanPlaceArguments());
    const auto editor = testsupport::readToolEditor(path);
    auto place = toledo();
    // The direction is set but the altitude is not, so the loop below expects 182 from the new
    // place and 120 from the file.
    place.direction = 182.0;
    setLocation(*editor, TypedTagValue<Location>::value(place));
    testsupport::saveWithTool(*editor);
    const auto tags = testsupport::toolTags(path);
    for (const char* family : {"GPS", "XMP-exif"}) {
        const std::string prefix = std::string(family) + ":";
        // The sign is dropped because the families differ: GPS holds 4.0273 with a separate
        // reference, while XMP holds a signed number.
        EXPECT_NEAR(std::abs(tags.value(prefix + "GPSLatitude", 0.0)), 39.8628, 1e-6) << family;
        EXPECT_NEAR(std::abs(tags.value(prefix + "GPSLongitude", 0.0)), 4.0273, 1e-6) << family;
        EXPECT_NEAR(tags.value(prefix + "GPSImgDirection", 0.0), 182, 1e-6) << family;
        EXPECT_EQ(tags.value(prefix + "GPSImgDirectionRef", ""), "T") << family;
        EXPECT_NEAR(tags.value(prefix + "GPSAltitude", 0.0), 120, 1e-6) << family << ": the file's own altitude";
    }
    // These tags tell of the old place in other ways: area text, destination and the structured
    // created and shown locations. Left behind, they would contradict the new coordinate.
    for (const char* gone :
         {"GPS:GPSAreaInformation", "GPS:GPSDestLatitude", "GPS:GPSDestLatitudeRef", "GPS:GPSDestLongitude",
          "GPS:GPSDestBearing", "GPS:GPSDestBearingRef", "XMP-exif:GPSAreaInformation", "XMP-exif:GPSDestLatitude",
          "XMP-exif:GPSDestLongitude", "XMP-iptcExt:LocationCreatedCity", "XMP-iptcExt:LocationCreatedGPSLatitude",
          "XMP-iptcExt:LocationShownCity", "XMP-iptcExt:LocationShownSublocation"})
        EXPECT_FALSE(tags.contains(gone)) << gone << " still describes Milan";
    EXPECT_NEAR(tags.value("GPS:GPSSpeed", 0.0), 4, 1e-6) << "the speed describes no place";
    EXPECT_EQ(tags.value("IPTC:City", ""), "Toledo");
    EXPECT_EQ(tags.value("XMP-photoshop:City", ""), "Toledo");
}

TEST_F(LocationKeepingTest, ThePlaceAFileHoldsIsNoEditAndADirectionInPlaceChangesOnlyTheDirection) {
    const auto path = testsupport::taggedTinyJpeg(dir, "milan.jpg", testsupport::milanPlaceArguments());
    const auto editor = testsupport::readToolEditor(path);
    // Taken from the editor itself, so every part of it matches what the file holds.
    const auto held = location(TagEditorList{editor});
    ASSERT_TRUE(held);
    EXPECT_EQ(held->city, "Milano");
    // Setting equal values must not count as an edit. Otherwise confirming a location unchanged
    // would rewrite the file.
    setLocation(*editor, TypedTagValue<Location>::value(*held));
    EXPECT_EQ(editor->writtenTagNames(), std::vector<TagName>{}) << "the same place again writes nothing";

    auto turned = *held;
    // One part differs now, so just the direction is written in each family, without its
    // reference. The vectors are compared whole, so any further name, or another order, fails the
    // test.
    turned.direction = 182.0;
    setLocation(*editor, TypedTagValue<Location>::value(turned));
    EXPECT_EQ(editor->writtenTagNames(), (std::vector<TagName>{testsupport::tag("EXIF:GPSImgDirection"),
                                                               testsupport::tag("XMP:GPSImgDirection")}));
}
