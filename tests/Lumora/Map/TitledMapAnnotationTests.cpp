/*
 * Writes two tiny JPEG files, tags one with a GPS position and checks that only that one gives a
 * pin, which carries its editor, selection flag, coordinate, title and time.
 */
#include "Lumora/Map/TitledMapAnnotation.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "Support/ToolEditors.hpp"

#include <gtest/gtest.h>

namespace {

TEST(TitledMapAnnotation, AFileWithGPSGivesAPinTitledWithItsName) {
    testsupport::TempDir folder;
    const auto placed = folder.write("Eiffel tower.jpg", testsupport::tinyJpeg());
    const auto unplaced = folder.write("nowhere.jpg", testsupport::tinyJpeg());
    // The sign of a position is in the Ref tags, here north and east. The tags have to be written
    // before readEditors() runs, as the editors take their values from the files.
    testsupport::exiftool({"-q", "-overwrite_original", "-GPSLatitude=48.8583", "-GPSLatitudeRef=N",
                           "-GPSLongitude=2.2945", "-GPSLongitudeRef=E", placed.string()});
    const auto editors = testsupport::readEditors({placed, unplaced});
    // Editors come in the order of the paths, so 0 is the placed file and 1 the other.
    ASSERT_EQ(editors.size(), 2u);

    EXPECT_FALSE(TitledMapAnnotation::make(editors[1], true)) << "no GPS coordinate, no pin";
    const auto pin = TitledMapAnnotation::make(editors[0], true);
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->editor(), editors[0]);
    EXPECT_TRUE(pin->isSelected());
    EXPECT_NEAR(pin->coordinate().latitude, 48.8583, 1e-6);
    EXPECT_NEAR(pin->coordinate().longitude, 2.2945, 1e-6);
    ASSERT_TRUE(pin->location());
    EXPECT_EQ(pin->location()->coordinate, pin->coordinate());
    EXPECT_EQ(pin->title(), "Eiffel tower.jpg");
    pin->setFilename("renamed.jpg");
    EXPECT_EQ(pin->title(), "renamed.jpg") << "the title follows the file name";
    EXPECT_FALSE(TitledMapAnnotation::make(editors[0], false)->isSelected());

    // The subtitle is the moment the pin was made, in the medium styles of the locale.
    ASSERT_TRUE(pin->dateTime());
    // The wording depends on the locale and the time of the run, so only its presence is checked.
    const auto subtitle = pin->subtitle();
    ASSERT_TRUE(subtitle);
    EXPECT_FALSE(subtitle->empty());
}

} // namespace
