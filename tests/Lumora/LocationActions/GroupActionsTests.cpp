#include "LocationFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "FileFixtures.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using actionstest::ActionsWorld;
using locationtest::performOn;
using locationtest::saveAll;
using locationtest::storedValues;

const std::vector<std::string> exifGPS{"EXIF:GPSLatitude",     "EXIF:GPSLatitudeRef", "EXIF:GPSLongitude",
                                       "EXIF:GPSLongitudeRef", "EXIF:GPSAltitude",    "EXIF:GPSAltitudeRef",
                                       "EXIF:GPSDateStamp",    "EXIF:GPSTimeStamp"};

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
    performOn(world, 0, "copyEXIFGPSLocationTags:");
    EXPECT_TRUE(TagPasteboard::shared().readStringValueFromPasteboard()->find("EXIF:GPSAltitude: \"35\"") !=
                std::string::npos);
    performOn(world, 1, "pasteEXIFGPSLocationTags:");
    saveAll(world);
    const auto from = storedValues(world.folder() / "a-from.jpg", exifGPS);
    EXPECT_EQ(from[0], "48.8583");
    EXPECT_EQ(storedValues(world.folder() / "b-to.jpg", exifGPS), from);
}

TEST(LocationGroups, APasteboardWithoutALineOfTheGroupPastesNothing) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"a.jpg", {"-IPTC:City=Bergen", "-IPTC:Country-PrimaryLocationName=Norway"}}}));
    world.files().setSelection({0});
    ASSERT_TRUE(world.waitForTable());
    TagPasteboard::shared().writeStringValueToPasteboard("XMP:Title: \"Harbour\"");
    EXPECT_FALSE(world.validates("pasteIPTCLocationTags:"));
    EXPECT_FALSE(world.validates("pasteLocationTags:"));
    world.window().responder()->perform("pasteIPTCLocationTags:", nullptr);
    ASSERT_TRUE(world.settle());
    const auto editor = world.files().selectedEditors().front();
    EXPECT_FALSE(editor->isEdited()) << "the IPTC location tags keep their values";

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
    std::ofstream(bad, std::ios::binary) << std::string("\0\1\2\3\4\5", 6);
    ASSERT_TRUE(world.open({{"a.jpg", {"-IPTC:City=Bergen"}}}));
    world.files().setSelection({0});
    ASSERT_TRUE(world.waitForTable());
    const auto editors = world.files().selectedEditors();
    setValue(editors, std::string("Oslo"), TagName("IPTC", "City"));
    testsupport::ModalScript::current().openPanel({bad}).alert(1000,
                                                               "“bad.jpg” cannot be read as a picture with a location");
    ASSERT_TRUE(world.window().perform("importLocation:"));
    locationtest::waitUntilAnswered();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(editors.front()->currentValue(TagName("IPTC", "City")), "Oslo");
}

} // namespace
