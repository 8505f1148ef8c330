#include "LocationFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "FileFixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

using actionstest::ActionsWorld;
using locationtest::performOn;
using locationtest::saveAll;
using locationtest::storedValues;

const std::vector<std::string> positions{"XMP:GPSLatitude", "XMP:GPSLongitude", "EXIF:GPSLatitude",
                                         "EXIF:GPSLongitude"};

TEST(LocationCoordinates, AnISO6709CopyPastedIntoTheXMPOfAnotherFileLeavesItsEXIFAlone) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"a.jpg", locationtest::eiffelTowerArguments()}, {"b.jpg", {}}}));
    EXPECT_TRUE(world.validates("copyCoordinatesISO6709:"));
    performOn(world, 0, "copyCoordinatesISO6709:");
    const auto text = TagPasteboard::shared().readStringValueFromPasteboard();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->front(), '+') << *text;
    performOn(world, 1, "pasteXMPCoordinate:");
    saveAll(world);
    const auto stored = storedValues(world.folder() / "b.jpg", positions);
    EXPECT_NEAR(std::stod(stored[0]), 48.8583, 1e-4);
    EXPECT_NEAR(std::stod(stored[1]), 2.2945, 1e-4);
    EXPECT_EQ(stored[2], "") << "EXIF GPS untouched";
    EXPECT_EQ(stored[3], "");
}

TEST(LocationCoordinates, TextThatIsNoCoordinatePastesNothing) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"a.jpg", {}}}));
    TagPasteboard::shared().writeSingleSwiftValue("Harbour 12");
    EXPECT_FALSE(world.validates("pasteCoordinates:"));
    EXPECT_FALSE(world.validates("pasteEXIFGPSCoordinate:"));
    world.window().responder()->perform("pasteCoordinates:", nullptr);
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(world.files().selectedEditors().front()->isEdited());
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
