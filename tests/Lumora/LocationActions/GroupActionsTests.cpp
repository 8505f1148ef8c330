/*
 * Checks the commands that copy, paste, import and clear whole groups of location tags, and what
 * they must leave alone. Tags reach a target as text on the shared pasteboard or from a source
 * picture chosen in a scripted panel; they become edits in the editors, and saveAll writes them to
 * the JPEGs, where storedValues reads them back. Refused input must raise its alert and leave
 * earlier edits and the files as they were. Imports read the source on the window's location read
 * queue, so the tests wait for that queue and for the dialogs before they judge the editors.
 */
#include "LocationFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "FileFixtures.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Support/Command.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using actionstest::ActionsWorld;
using locationtest::performOn;
using locationtest::saveAll;
using locationtest::storedValues;

// Indexes 6 and 7 are the date and time stamps, which a test blanks by position; keep them there
// when adding tags.
const std::vector<std::string> exifGPS{"EXIF:GPSLatitude",     "EXIF:GPSLatitudeRef", "EXIF:GPSLongitude",
                                       "EXIF:GPSLongitudeRef", "EXIF:GPSAltitude",    "EXIF:GPSAltitudeRef",
                                       "EXIF:GPSDateStamp",    "EXIF:GPSTimeStamp"};

// Takes the first list by value, so the caller's list is not changed by the additions.
std::vector<std::string> withArguments(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(LocationGroups, TheEXIFGPSGroupCopiedIntoAnotherFileIsSavedThere) {
    ActionsWorld world;
    ASSERT_TRUE(
        world.open({{"a-from.jpg", withArguments(locationtest::eiffelTowerArguments(),
                                                 {"-EXIF:GPSAltitude=35", "-EXIF:GPSAltitudeRef=0",
                                                  "-EXIF:GPSDateStamp=2026:07:01", "-EXIF:GPSTimeStamp=10:00:00"})},
                    {"b-to.jpg", {"-EXIF:GPSLatitude=10", "-EXIF:GPSLatitudeRef=S"}}}));
    // The copy leaves text on the pasteboard, one line for each tag, and the paste below works
    // from that text.
    performOn(world, 0, "copyEXIFGPSLocationTags:");
    EXPECT_TRUE(TagPasteboard::shared().readStringValueFromPasteboard()->find("EXIF:GPS:GPSAltitude: \"35\"") !=
                std::string::npos);
    // The target starts with a latitude of 10 S, so the paste has to replace both the number and
    // its reference, not only fill blanks.
    performOn(world, 1, "pasteEXIFGPSLocationTags:");
    saveAll(world);
    // The expected values are read from the source file itself and then adjusted, so number
    // formats need not be spelled out here.
    auto from = storedValues(world.folder() / "a-from.jpg", exifGPS);
    EXPECT_EQ(from[0], "48.8583");
    from[6] = from[7] = ""; // the place, not the source's time
    EXPECT_EQ(storedValues(world.folder() / "b-to.jpg", exifGPS), from);
}

TEST(LocationGroups, APastedLocationCarriesThePlaceAndNotTheTimeTheSourceWasTaken) {
    ActionsWorld world;
    // Given to two files: one must keep these stamps when a place is pasted, the other must lose
    // the EXIF pair when stamps are pasted. The year 2025 tells them from the source's 2026.
    const std::vector<std::string> ownTime{"-EXIF:GPSDateStamp=2025:01:02", "-EXIF:GPSTimeStamp=08:30:00",
                                           "-XMP:GPSDateTime=2025:01:02 08:30:00Z"};
    ASSERT_TRUE(
        world.open({{"a-from.jpg",
                     withArguments(locationtest::eiffelTowerArguments(),
                                   {"-EXIF:GPSAltitude=35", "-EXIF:GPSAltitudeRef=0", "-EXIF:GPSDateStamp=2026:07:01",
                                    "-EXIF:GPSTimeStamp=19:39:34", "-XMP:GPSDateTime=2026:07:01 19:39:34Z",
                                    "-XMP:GPSLatitude=48.8583", "-XMP:GPSLongitude=2.2945", "-XMP:City=Paris"})},
                    {"b-own-time.jpg", ownTime},
                    {"c-no-time.jpg", {}},
                    {"d-stamps.jpg", ownTime}}));
    // One copy serves both pastes below: the first takes every group, the second only the XMP
    // lines of the same text.
    performOn(world, 0, "copyLocationTags:");
    performOn(world, 1, "pasteLocationTags:");
    performOn(world, 2, "pasteXMPLocationTags:");
    // A copy of the location alone pastes no place: the stamps are pasted by their own command.
    performOn(world, 0, "copyEXIFGPSStampTags:");
    world.files().setSelection({3});
    ASSERT_TRUE(world.waitForTable());
    // The pasteboard now holds stamps alone, so the command for places has nothing to offer while
    // the one for stamps has.
    EXPECT_FALSE(world.validates("pasteLocationTags:"));
    EXPECT_TRUE(world.validates("pasteEXIFGPSStampTags:"));
    performOn(world, 3, "pasteEXIFGPSStampTags:");
    saveAll(world);
    const std::vector<std::string> tags{"EXIF:GPSLatitude",  "EXIF:GPSAltitude", "EXIF:GPSDateStamp",
                                        "EXIF:GPSTimeStamp", "XMP:GPSLatitude",  "XMP:City",
                                        "XMP:GPSDateTime"};
    // The place arrives in EXIF and in XMP, while all three time values remain those of 2025.
    EXPECT_EQ(storedValues(world.folder() / "b-own-time.jpg", tags),
              (std::vector<std::string>{"48.8583", "35", "2025:01:02", "08:30:00", "48.8583", "Paris",
                                        "2025:01:02 08:30:00Z"}));
    // Only XMP was pasted, so EXIF has no position, and the source's XMP time does not come along
    // either.
    EXPECT_EQ(storedValues(world.folder() / "c-no-time.jpg", tags),
              (std::vector<std::string>{"", "", "", "", "48.8583", "Paris", ""}));
    // Only the two EXIF stamps were replaced. The XMP time is not part of that group and keeps the
    // file's own value.
    EXPECT_EQ(storedValues(world.folder() / "d-stamps.jpg", tags),
              (std::vector<std::string>{"", "", "2026:07:01", "19:39:34", "", "", "2025:01:02 08:30:00Z"}));
}

TEST(LocationGroups, APasteboardWithoutALineOfTheGroupPastesNothing) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"a.jpg", {"-IPTC:City=Bergen", "-IPTC:Country-PrimaryLocationName=Norway"}}}));
    world.files().setSelection({0});
    ASSERT_TRUE(world.waitForTable());
    // A well-formed tag line, but of no location group.
    TagPasteboard::shared().writeStringValueToPasteboard("XMP:Title: \"Harbour\"");
    EXPECT_FALSE(world.validates("pasteIPTCLocationTags:"));
    EXPECT_FALSE(world.validates("pasteLocationTags:"));
    // Performed although it is disabled: a paste that cleared the group before looking for lines
    // would wipe Bergen and Norway here.
    world.window().responder()->perform("pasteIPTCLocationTags:", nullptr);
    ASSERT_TRUE(world.settle());
    const auto editor = world.files().selectedEditors().front();
    EXPECT_FALSE(editor->isEdited()) << "the IPTC location tags keep their values";

    // One line of the group is enough to enable the paste. The group is then replaced as a whole,
    // so the country, which the text does not name, is cleared and not kept.
    TagPasteboard::shared().writeStringValueToPasteboard("IPTC:City: \"Oslo\"");
    EXPECT_TRUE(world.validates("pasteIPTCLocationTags:"));
    world.window().responder()->perform("pasteIPTCLocationTags:", nullptr);
    EXPECT_EQ(editor->currentValue(TagName("IPTC", "City")), "Oslo");
    EXPECT_EQ(editor->currentValue(TagName("IPTC", "Country-PrimaryLocationName")), "")
        << "the group's other tags are cleared";
}

TEST(LocationGroups, TheLocationOfAnotherFileIsTakenAndSaved) {
    ActionsWorld world;
    testsupport::TempDir sources;
    const auto source = editortest::makeJpeg(sources / "source.jpg",
                                             withArguments(locationtest::eiffelTowerArguments(), {"-IPTC:City=Paris"}));
    // The file's city is in XMP and the source's in IPTC, so the result shows both what is taken
    // over and what stays.
    ASSERT_TRUE(world.open({{"a.jpg", {"-XMP:City=Lyon"}}}));
    locationtest::importFrom(world, source, "importLocation:");
    saveAll(world);
    const std::vector<std::string> tags{"EXIF:GPSLatitude", "EXIF:GPSLongitude", "IPTC:City", "XMP:City"};
    EXPECT_EQ(storedValues(world.folder() / "a.jpg", tags),
              (std::vector<std::string>{"48.8583", "2.2945", "Paris", "Lyon"}))
        << "the source's location tags; the others back to the file's own values";
}

TEST(LocationGroups, AFileTheToolCannotReadLeavesThePendingEditsAloneAndSaysSo) {
    ActionsWorld world;
    testsupport::TempDir sources;
    // Text would do for the other platform's reader, but the tool reads a text file as one, whatever its name.
    const auto bad = sources / "bad.jpg";
    // The length is given because the bytes begin with a zero, which would otherwise end the
    // string at once. The stream is a temporary, closed at the end of the statement, so the bytes
    // are on disk before the import reads them.
    std::ofstream(bad, std::ios::binary) << std::string("\0\1\2\3\4\5", 6);
    ASSERT_TRUE(world.open({{"a.jpg", {"-IPTC:City=Bergen"}}}));
    world.files().setSelection({0});
    ASSERT_TRUE(world.waitForTable());
    const auto editors = world.files().selectedEditors();
    // Three outcomes can be told apart: Oslo is the pending edit, Bergen would mean that it was
    // reverted, and an empty value that the group was cleared.
    setValue(editors, std::string("Oslo"), TagName("IPTC", "City"));
    // The panel and the alert are scripted together, in the order in which they appear.
    testsupport::ModalScript::current().openPanel({bad}).alert(1000,
                                                               "“bad.jpg” cannot be read as a picture with a location");
    ASSERT_TRUE(world.window().perform("importLocation:"));
    locationtest::waitUntilAnswered();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(editors.front()->currentValue(TagName("IPTC", "City")), "Oslo");
}

// A file placed beyond the globe (ExifTool writes a latitude of 95 as asked) is no place to take, nor is such a paste:
// an alert names the file and the point, and every target stays as it was, byte for byte.
TEST(LocationGroups, ALocationBeyondTheGlobeIsRefusedNamingTheFileAndThePoint) {
    ActionsWorld world;
    testsupport::TempDir sources;
    // Only the latitude is beyond range. The city is valid by itself and would betray a location
    // that was taken in part.
    const auto far = editortest::makeJpeg(sources / "far.jpg", {"-EXIF:GPSLatitude=95", "-EXIF:GPSLatitudeRef=N",
                                                                "-EXIF:GPSLongitude=2.2945", "-EXIF:GPSLongitudeRef=E",
                                                                "-IPTC:City=Nowhere"});
    ASSERT_TRUE(world.open(
        {{"a.jpg", {"-IPTC:City=Bergen"}}, {"b.jpg", withArguments(locationtest::eiffelTowerArguments(), {})}}));
    // Reads both files anew at each call, so before and after can be compared as pairs.
    const auto bytes = [&] {
        return std::pair{testsupport::readFile(world.folder() / "a.jpg"),
                         testsupport::readFile(world.folder() / "b.jpg")};
    };
    const auto before = bytes();
    // Two targets are selected, since a refusal has to spare every one of them.
    world.files().selectAllFiles();
    ASSERT_TRUE(world.waitForTable());
    const std::string range = "latitudes lie between -90 and 90 degrees, longitudes between -180 and 180. The files "
                              "were not changed.";
    // The same point is named in two ways: the group import gives the offending tag with its
    // value, the coordinate import gives the pair as numbers, 95.0 and 2.2945.
    const struct {
        Selector action;
        std::string shown;
    } imports[] = {
        {"importLocation:", "The location of “far.jpg” lies beyond the globe (EXIF:GPSLatitude 95): " + range},
        {"importEXIFGPSCoordinate:", "The location of “far.jpg” lies beyond the globe (95.0, 2.2945): " + range},
    };
    for (const auto& import : imports) {
        SCOPED_TRACE(import.action);
        testsupport::ModalScript::current().openPanel({far}).alert(1000, import.shown);
        ASSERT_TRUE(world.window().perform(import.action));
        locationtest::waitUntilAnswered();
        // The source is read on this queue, and its result may still raise the alert. The dialogs
        // are therefore waited for again once the queue is done; checking the editors earlier
        // could pass before anything had happened.
        world.window().locationReadQueue().waitUntilAllOperationsAreFinished();
        locationtest::waitUntilAnswered();
        ASSERT_TRUE(world.settle());
        for (const auto& editor : world.files().selectedEditors())
            EXPECT_FALSE(editor->isEdited()) << editor->filename();
    }
    // The paste goes through the same range check as the imports. Its valid city must not be
    // applied either.
    TagPasteboard::shared().writeStringValueToPasteboard(
        "EXIF:GPSLatitude: \"95\"\nEXIF:GPSLatitudeRef: \"N\"\nEXIF:GPSLongitude: \"2.2945\"\nIPTC:City: \"Nowhere\"");
    testsupport::ModalScript::current().alert(
        1000, "The pasted location lies beyond the globe (EXIF:GPSLatitude 95): " + range);
    world.window().responder()->perform("pasteLocationTags:", nullptr);
    locationtest::waitUntilAnswered();
    ASSERT_TRUE(world.settle());
    for (const auto& editor : world.files().selectedEditors())
        EXPECT_FALSE(editor->isEdited()) << editor->filename();
    // Saving after the refusals would write any edit that had slipped through, and the byte
    // comparison would then show it.
    saveAll(world);
    EXPECT_EQ(bytes(), before);
}

TEST(LocationGroups, AFileWithoutALocationLeavesThePendingEditsAloneAndSaysSo) {
    ActionsWorld world;
    testsupport::TempDir sources;
    const auto text = sources / "notes.jpg";
    std::ofstream(text) << "A shopping list, not a picture.\n";
    // A proper JPEG with a title but no location. It gets the same alert as the text file above,
    // so the message covers both an unreadable source and one with nothing to take.
    const auto bare = editortest::makeJpeg(sources / "bare.jpg", {"-XMP:Title=Harbour"});
    ASSERT_TRUE(world.open({{"a.jpg", {"-IPTC:City=Bergen"}}}));
    world.files().setSelection({0});
    ASSERT_TRUE(world.waitForTable());
    const auto editors = world.files().selectedEditors();
    setValue(editors, std::string("Oslo"), TagName("IPTC", "City"));
    for (const auto& source : {text, bare}) {
        SCOPED_TRACE(source.filename().string());
        testsupport::ModalScript::current().openPanel({source}).alert(
            1000, "“" + source.filename().string() + "” cannot be read as a picture with a location");
        ASSERT_TRUE(world.window().perform("importLocation:"));
        locationtest::waitUntilAnswered();
        world.window().locationReadQueue().waitUntilAllOperationsAreFinished();
        locationtest::waitUntilAnswered();
        ASSERT_TRUE(world.settle());
        // The edit must outlast both failed imports in turn, as it is set only once before the
        // loop.
        EXPECT_EQ(editors.front()->currentValue(TagName("IPTC", "City")), "Oslo");
    }
}

// The created and shown locations of XMP: the city and a position of each.
const std::vector<std::string> shownPlaceArguments{"-XMP-iptcExt:LocationCreatedCity=Paris",
                                                   "-XMP-iptcExt:LocationCreatedGPSLatitude=48.8583",
                                                   "-XMP-iptcExt:LocationCreatedLocationName=Tour Eiffel",
                                                   "-XMP-iptcExt:LocationCreatedLocationName-fr=Tour Eiffel",
                                                   "-XMP-iptcExt:LocationShownCity=Paris",
                                                   "-XMP-iptcExt:LocationShownGPSLongitude=2.2945"};
// Read back by the general XMP group, though written through XMP-iptcExt. The French variant of
// the place name is not listed here; the query of the whole group at the end of the clearing test
// covers it.
const std::vector<std::string> shownPlaceTags{"XMP:LocationCreatedCity", "XMP:LocationCreatedGPSLatitude",
                                              "XMP:LocationCreatedLocationName", "XMP:LocationShownCity",
                                              "XMP:LocationShownGPSLongitude"};

// The tags of a phone picture that place it or its path besides its coordinates, in EXIF and in XMP, but for the
// created and shown locations.
const std::vector<std::string>& placingTags() {
    // Built on the first call and then shared by reference, so callers must copy it before adding
    // to it.
    static const std::vector<std::string> tags{
        "EXIF:GPSLatitude",          "EXIF:GPSLongitude",         "EXIF:GPSAltitude",
        "EXIF:GPSImgDirection",      "EXIF:GPSDestLatitude",      "EXIF:GPSDestLatitudeRef",
        "EXIF:GPSDestLongitude",     "EXIF:GPSDestLongitudeRef",  "EXIF:GPSDestBearing",
        "EXIF:GPSDestBearingRef",    "EXIF:GPSDestDistance",      "EXIF:GPSHPositioningError",
        "EXIF:GPSAreaInformation",   "EXIF:GPSSpeed",             "EXIF:GPSSpeedRef",
        "EXIF:GPSTrack",             "EXIF:GPSTrackRef",          "XMP:GPSLatitude",
        "XMP:GPSLongitude",          "XMP:GPSDestLatitude",       "XMP:GPSDestLongitude",
        "XMP:GPSDestBearing",        "XMP:GPSHPositioningError",  "XMP:GPSAreaInformation",
        "XMP:GPSSpeed",              "XMP:GPSTrack"};
    return tags;
}

TEST(LocationGroups, ClearLocationLeavesNoTagThatPlacesThePictureOrItsPath) {
    ActionsWorld world;
    // A # after a tag name makes ExifTool take the value as stored, so K is written as the raw
    // unit code and not looked up as a description.
    const std::vector<std::string> phone = withArguments(
        locationtest::eiffelTowerArguments(),
        {"-EXIF:GPSAltitude=35", "-EXIF:GPSAltitudeRef=0", "-EXIF:GPSImgDirection=164", "-EXIF:GPSImgDirectionRef=T",
         "-EXIF:GPSDestLatitude=48.86", "-EXIF:GPSDestLatitudeRef=N", "-EXIF:GPSDestLongitude=2.29",
         "-EXIF:GPSDestLongitudeRef=E", "-EXIF:GPSDestBearing=12", "-EXIF:GPSDestBearingRef=T",
         "-EXIF:GPSDestDistance=2", "-EXIF:GPSDestDistanceRef#=K", "-EXIF:GPSHPositioningError=5",
         "-EXIF:GPSAreaInformation=Paris", "-EXIF:GPSSpeed=3", "-EXIF:GPSSpeedRef#=K", "-EXIF:GPSTrack=90",
         "-EXIF:GPSTrackRef=T", "-XMP-exif:GPSLatitude=48.8583 N", "-XMP-exif:GPSLongitude=2.2945 E",
         "-XMP-exif:GPSDestLatitude=48.86 N", "-XMP-exif:GPSDestLongitude=2.29 E", "-XMP-exif:GPSDestBearing=12",
         "-XMP-exif:GPSHPositioningError=5", "-XMP-exif:GPSAreaInformation=Paris", "-XMP-exif:GPSSpeed=3",
         "-XMP-exif:GPSTrack=90", "-EXIF:GPSMapDatum=WGS-84"});
    ASSERT_TRUE(world.open({{"a-phone.jpg", withArguments(phone, shownPlaceArguments)},
                            {"b-destination.jpg", {"-EXIF:GPSDestBearing=12"}}}));
    // The first list is copied on the way into withArguments, so the shared static list is not
    // extended.
    const auto placing = withArguments(placingTags(), shownPlaceTags);
    const auto before = storedValues(world.folder() / "a-phone.jpg", placing);
    // Shows that each tag was really written. One that never reached the file would be empty after
    // the clearing as well, and its check would prove nothing.
    for (std::size_t index = 0; index < before.size(); ++index)
        EXPECT_NE(before[index], "") << placing[index] << " is in the fixture";

    // This file has a bearing to a destination and no coordinates, so a validation that looked
    // only at latitude and longitude would refuse it.
    world.files().setSelection({1});
    ASSERT_TRUE(world.waitForTable());
    EXPECT_TRUE(world.validates("clearLocation:")) << "a destination alone places the picture";
    performOn(world, 0, "clearLocation:");
    saveAll(world);
    const auto after = storedValues(world.folder() / "a-phone.jpg", placing);
    for (std::size_t index = 0; index < after.size(); ++index)
        EXPECT_EQ(after[index], "") << placing[index] << " is left";
    // Asks for the whole group and not for named tags, so a leftover under any language suffix,
    // such as the -fr name, shows up.
    const auto xmp = testsupport::exiftool({"-XMP-iptcExt:all", (world.folder() / "a-phone.jpg").string()});
    EXPECT_EQ(xmp, "") << "no language of a place name is left";
    // The clearing picks tags and does not drop the GPS block as a whole, which would take the map
    // datum with it.
    EXPECT_EQ(storedValues(world.folder() / "a-phone.jpg", {"EXIF:GPSMapDatum"}).front(), "WGS-84")
        << "a tag that places nothing stays";
}

} // namespace
