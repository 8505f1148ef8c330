/*
 * Checks the commands that copy, paste and import a coordinate pair, followed from the pasteboard
 * or a source picture down to the tags saved on disk. The tests open small JPEGs in an
 * ActionsWorld, perform an action by its selector, then read the stored tags back or look at the
 * editor's edit state. The pasteboard is shared, so its text has to be in place before a command
 * is validated or performed. An expected alert is likewise scripted before the action that raises
 * it.
 */
#include "LocationFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "FileFixtures.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

using actionstest::ActionsWorld;
using locationtest::performOn;
using locationtest::saveAll;
using locationtest::storedValues;

// Values are read back in this order, so indexes 0 and 1 are XMP and 2 and 3 are EXIF; reordering
// the list breaks the checks on stored.
const std::vector<std::string> positions{"XMP:GPSLatitude", "XMP:GPSLongitude", "EXIF:GPSLatitude",
                                         "EXIF:GPSLongitude"};

TEST(LocationCoordinates, AnISO6709CopyPastedIntoTheXMPOfAnotherFileLeavesItsEXIFAlone) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"a.jpg", locationtest::eiffelTowerArguments()}, {"b.jpg", {}}}));
    EXPECT_TRUE(world.validates("copyCoordinatesISO6709:"));
    performOn(world, 0, "copyCoordinatesISO6709:");
    const auto text = TagPasteboard::shared().readStringValueFromPasteboard();
    ASSERT_TRUE(text);
    // ISO 6709 text opens with the sign of the latitude, and 48.8583 lies north, hence the plus.
    EXPECT_EQ(text->front(), '+') << *text;
    performOn(world, 1, "pasteXMPCoordinate:");
    saveAll(world);
    const auto stored = storedValues(world.folder() / "b.jpg", positions);
    EXPECT_NEAR(std::stod(stored[0]), 48.8583, 1e-4);
    EXPECT_NEAR(std::stod(stored[1]), 2.2945, 1e-4);
    EXPECT_EQ(stored[2], "") << "EXIF GPS untouched";
    EXPECT_EQ(stored[3], "");
}

TEST(LocationCoordinates, TextThatIsNoCoordinateOrOneBeyondTheGlobePastesNothingAndSaysWhy) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"a.jpg", {}}}));
    world.files().setSelection({0});
    ASSERT_TRUE(world.waitForTable());
    const struct {
        const char* text;
        // Text that gives no pair disables the command. A pair off the globe leaves it enabled and
        // is refused only when performed: "91, 0" is one degree past the pole.
        bool enabled;
        const char* message;
    } cases[] = {
        {"Harbour 12", false, "No coordinate to paste"},
        {"45", false, "No coordinate to paste"},
        {"48.8583", false, "No coordinate to paste"},
        {"91.5, 200.0", true, "The coordinate is out of range"},
        {"-95.25, 10.5", true, "The coordinate is out of range"},
        {"91, 0", true, "The coordinate is out of range"},
    };
    for (const auto& paste : cases) {
        TagPasteboard::shared().writeSingleSwiftValue(paste.text);
        for (const char* action : {"pasteCoordinates:", "pasteEXIFGPSCoordinate:"}) {
            EXPECT_EQ(world.validates(action), paste.enabled) << paste.text << " " << action;
            testsupport::ModalScript::current().alert(1000, paste.message);
            // Performed even where validation says no, so that the action's own refusal and its
            // alert are exercised too.
            world.window().responder()->perform(action, nullptr);
            locationtest::waitUntilAnswered();
            ASSERT_TRUE(world.settle());
            EXPECT_FALSE(world.files().selectedEditors().front()->isEdited()) << paste.text << " " << action;
        }
    }
}

TEST(LocationCoordinates, APastedPairIsSavedAndALoneNumberWritesNoGPS) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"a-pair.jpg", {}}, {"b-lone.jpg", {}}, {"c-primes.jpg", {}}}));
    const std::vector<std::string> exif{"EXIF:GPSLatitude", "EXIF:GPSLatitudeRef", "EXIF:GPSLongitude",
                                        "EXIF:GPSLongitudeRef"};
    TagPasteboard::shared().writeSingleSwiftValue("45, 9");
    performOn(world, 0, "pasteCoordinates:");
    // Selected here so that the validation and the perform below both act on the second file.
    world.files().setSelection({1});
    ASSERT_TRUE(world.waitForTable());
    TagPasteboard::shared().writeSingleSwiftValue("48.8583");
    EXPECT_FALSE(world.validates("pasteCoordinates:"));
    testsupport::ModalScript::current().alert(1000, "No coordinate to paste");
    world.window().responder()->perform("pasteCoordinates:", nullptr);
    locationtest::waitUntilAnswered();
    ASSERT_TRUE(world.settle());
    // Degrees, minutes and seconds as web pages write them, with primes.
    TagPasteboard::shared().writeSingleSwiftValue("48°51′29.9″N 2°17′40.2″E");
    performOn(world, 2, "pasteCoordinates:");
    saveAll(world);
    EXPECT_EQ(storedValues(world.folder() / "a-pair.jpg", exif), (std::vector<std::string>{"45", "N", "9", "E"}));
    EXPECT_EQ(storedValues(world.folder() / "b-lone.jpg", exif), (std::vector<std::string>{"", "", "", ""}));
    const auto primes = storedValues(world.folder() / "c-primes.jpg", exif);
    // 48 + 51/60 + 29.9/3600 is 48.858306, and 2 + 17/60 + 40.2/3600 is 2.2945. The tolerance is
    // finer than a tenth of a second, which is about 2.8e-5 degrees, so dropping the decimals of
    // the seconds would fail.
    EXPECT_NEAR(std::stod(primes[0]), 48.85831, 5e-6);
    EXPECT_EQ(primes[1], "N");
    EXPECT_NEAR(std::stod(primes[2]), 2.29450, 5e-6);
    EXPECT_EQ(primes[3], "E");
}

TEST(LocationCoordinates, TheCoordinateOfAnotherFileGoesIntoTheChosenStreamOnly) {
    ActionsWorld world;
    testsupport::TempDir sources;
    const auto source = editortest::makeJpeg(sources / "source.jpg", locationtest::eiffelTowerArguments());
    ASSERT_TRUE(world.open({{"a.jpg", {}}}));
    locationtest::importFrom(world, source, "importXMPCoordinate:");
    saveAll(world);
    const auto stored = storedValues(world.folder() / "a.jpg", positions);
    EXPECT_NEAR(std::stod(stored[0]), 48.8583, 1e-4);
    EXPECT_NEAR(std::stod(stored[1]), 2.2945, 1e-4);
    EXPECT_EQ(stored[2], "");
}

} // namespace
