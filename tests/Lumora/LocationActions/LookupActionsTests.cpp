/*
 * Runs the location actions that look up a place or synchronise GPS stamps, and checks the tags
 * read back from the image files. A typical test opens files with chosen tags, selects some,
 * performs an action by its selector, waits for the geocoder and the tasks, saves, and compares
 * stored values with literals. Alerts and sheets are answered by a script, which has to be filled
 * before the action that shows them. The sheet tests work the widgets by object name from inside
 * that script, and the stamp tests share a fixture that fixes the time zone.
 */
#include "LocationFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskErrorLines.hpp"
#include "Lumora/Map/Geocoder.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/BaseMapWait.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

namespace {

using actionstest::ActionsWorld;
using locationtest::performOn;
using locationtest::saveAll;
using locationtest::storedValues;
using EditionSpy = editortest::TaskSpy<EditionTask>;

// Waits until the geocoder has answered every question asked so far: it answers one at a time, in order.
void waitForGeocoder() {
    bool answered = false;
    // The question queues behind those the action has asked, so its own answer shows that theirs
    // were given. Asked before the action, it would prove nothing about it.
    Geocoder::shared()->search("Paris", [&](const GeocodeResult&) { answered = true; });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return answered; }, std::chrono::seconds(60)));
    // One more round of events lets work queued by the last answer start before the caller
    // settles.
    testsupport::pumpEvents();
}

// The file starts with only a latitude and a longitude. The address must appear in IPTC and XMP,
// the position must read back as the same digits, and no altitude or date stamp may come along.
TEST(LocationLookups, TheAddressAtACoordinateIsFilledInWithoutMovingIt) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"tower.jpg", locationtest::eiffelTowerArguments()}}));
    performOn(world, 0, "autocompleteUsingEXIFCoordinate:");
    waitForGeocoder();
    // performOn has settled once already, but the address depends on the geocoder's answer, so the
    // edit it leads to needs a second settle before the save.
    ASSERT_TRUE(world.settle());
    saveAll(world);
    const auto stored =
        storedValues(world.folder() / "tower.jpg", {"IPTC:City", "XMP:City", "EXIF:GPSLatitude", "EXIF:GPSLongitude",
                                                    "EXIF:GPSAltitude", "XMP:GPSAltitude", "EXIF:GPSDateStamp"});
    EXPECT_EQ(stored, (std::vector<std::string>{"Paris", "Paris", "48.8583", "2.2945", "", "", ""}));
}

// Gives the file an altitude and a direction beside its position, so that a completion which
// rewrote the whole location would show up as a lost or changed value.
TEST(LocationLookups, CompletingFromACoordinateWritesTheAddressAndNothingElse) {
    ActionsWorld world;
    auto phone = locationtest::eiffelTowerArguments();
    // The altitude is set in both EXIF and XMP, while the XMP position stays absent. The
    // completion must leave both heights at 72.37.
    phone.insert(phone.end(), {"-GPS:GPSAltitude=72.37", "-GPS:GPSAltitudeRef=0", "-GPS:GPSImgDirection=342.05",
                               "-GPS:GPSImgDirectionRef=M", "-XMP-exif:GPSAltitude=72.37"});
    ASSERT_TRUE(world.open({{"phone.jpg", phone}}));
    performOn(world, 0, "autocompleteUsingEXIFCoordinate:");
    waitForGeocoder();
    ASSERT_TRUE(world.settle());
    saveAll(world);
    const auto stored = storedValues(world.folder() / "phone.jpg",
                                     {"IPTC:City", "EXIF:GPSLatitude", "EXIF:GPSAltitude", "EXIF:GPSAltitudeRef",
                                      "EXIF:GPSImgDirection", "EXIF:GPSImgDirectionRef", "XMP:GPSAltitude",
                                      "IPTC:Sub-location", "XMP:Location"});
    EXPECT_EQ(stored, (std::vector<std::string>{"Paris", "48.8583", "72.37", "0", "342.05", "M", "72.37", "", ""}))
        << "a town has no finer place for Sub-location";
}

// One action asks about two coordinates, so a mixed-up or shared answer would give a file the
// other's city. The reference W puts b.jpg at 0.1246 degrees west of Greenwich.
TEST(LocationLookups, EachFileIsCompletedFromItsOwnCoordinate) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"a.jpg", locationtest::eiffelTowerArguments()},
                            {"b.jpg",
                             {"-EXIF:GPSLatitude=51.5007", "-EXIF:GPSLatitudeRef=N", "-EXIF:GPSLongitude=0.1246",
                              "-EXIF:GPSLongitudeRef=W"}}}));
    // All files are selected here, so the test repeats the steps of performOn by hand, as that
    // helper selects a single index.
    world.files().selectAllFiles();
    ASSERT_TRUE(world.waitForTable());
    ASSERT_TRUE(world.window().perform("autocompleteUsingEXIFCoordinate:"));
    waitForGeocoder();
    ASSERT_TRUE(world.settle());
    saveAll(world);
    EXPECT_EQ(storedValues(world.folder() / "a.jpg", {"IPTC:City"}).front(), "Paris");
    EXPECT_EQ(storedValues(world.folder() / "b.jpg", {"IPTC:City"}).front(), "London");
}

// Files with GPS in Japan completed and saved take another edit of one XMP tag, and that save is accepted too: after
// the first save the program holds the country code the file holds (IPTC's three letters), not the one it gave.
TEST(LocationLookups, CompletedFilesSavedTakeAnotherEditAndSaveAgain) {
    ActionsWorld world;
    // Builds the four arguments of a position in the north and east, which is why the references
    // are fixed. The numbers stay text, so they reach the file exactly as written.
    const auto place = [](const char* latitude, const char* longitude) {
        return std::vector<std::string>{std::string("-EXIF:GPSLatitude=") + latitude, "-EXIF:GPSLatitudeRef=N",
                                        std::string("-EXIF:GPSLongitude=") + longitude, "-EXIF:GPSLongitudeRef=E"};
    };
    ASSERT_TRUE(world.open({{"tokyo.jpg", place("35.6812", "139.7671")},
                            {"kyoto.jpg", place("35.0116", "135.7681")},
                            {"osaka.jpg", place("34.6937", "135.5023")}}));
    // The spy takes the base type instead of EditionTask, so that the errors of the saving tasks
    // are checked at the end as well.
    editortest::TaskSpy<AbstractTask> tasks;
    world.files().setSelection({0, 1, 2});
    ASSERT_TRUE(world.waitForTable());
    ASSERT_TRUE(world.window().perform("autocompleteUsingEXIFCoordinate:"));
    waitForGeocoder();
    ASSERT_TRUE(world.settle());
    saveAll(world);
    const TagName title("XMP", "Title");
    for (const auto& file : world.files().files()) {
        SCOPED_TRACE(file->editor()->source().url().string());
        // This reads the file itself, while the next check asks the editor. Together they show
        // that the save wrote the code and left no edit pending.
        EXPECT_EQ(actionstest::storedValue(file->editor()->source().url(), "IPTC:Country-PrimaryLocationCode"), "JPN");
        EXPECT_FALSE(file->editor()->isEdited());
        // The edit goes straight to the editor, without an action, and touches a tag unrelated to
        // the location. The second save therefore tests only whether the first left a state that
        // can be saved again.
        file->editor()->setValue("Trip", title);
    }
    saveAll(world);
    // Comparing with an empty list instead of testing for emptiness makes a failure print the
    // error lines themselves.
    for (const auto& task : tasks.tasks)
        EXPECT_EQ(taskErrorLines(task->errors()), std::vector<std::string>{}) << task->title();
    for (const auto& file : world.files().files())
        EXPECT_EQ(actionstest::storedValue(file->editor()->source().url(), "XMP:Title"), "Trip");
}

// The address is present but fits no town, so the lookup must end in an alert, with no edition
// task and no edited file.
TEST(LocationLookups, AnAddressNoTownMatchesChangesNothingAndSaysSo) {
    ActionsWorld world;
    ASSERT_TRUE(
        world.open({{"nowhere.jpg", {"-IPTC:City=Nowhereville", "-IPTC:Country-PrimaryLocationName=Atlantis"}}}));
    EditionSpy spy;
    // Scripted before the action, because the alert may come at any time once the geocoder is
    // asked.
    testsupport::ModalScript::current().alert(1000, "No town matches the address");
    performOn(world, 0, "autocompleteUsingIPTCAddress:");
    // The alert can't report a missing town before the geocoder has answered, so the wait with the
    // long limit comes first and the wait for the script after it.
    waitForGeocoder();
    locationtest::waitUntilAnswered();
    ASSERT_TRUE(world.settle());
    // The edit state alone would not show a task that ran and changed nothing, so the test also
    // requires that no edition task was recorded.
    EXPECT_TRUE(spy.tasks.empty());
    EXPECT_FALSE(world.files().selectedEditors().front()->isEdited());
}

TEST(LocationLookups, TheAlertOfAFileWithoutATownNamesItWhenOtherFilesWereCompleted) {
    const std::vector<std::string> atSea{"-EXIF:GPSLatitude=30", "-EXIF:GPSLatitudeRef=N", "-EXIF:GPSLongitude=40",
                                         "-EXIF:GPSLongitudeRef=W"};
    // In the first case one of two files is completed, so the text has to name the other. In the
    // second none is, and the text speaks of the files together, including one that has no
    // position to ask about.
    const struct {
        std::vector<std::pair<std::string, std::vector<std::string>>> files;
        std::string informative; // how the text ends
    } cases[] = {
        {{{"paris.jpg", locationtest::eiffelTowerArguments()}, {"sea.jpg", atSea}}, ", so “sea.jpg” did not change."},
        {{{"sea.jpg", atSea}, {"sea too.jpg", atSea}, {"no position.jpg", {}}}, ". The files were not changed."},
    };
    for (const auto& check : cases) {
        // A new world for each case keeps the files and the selection of one from reaching the
        // next.
        ActionsWorld world;
        ASSERT_TRUE(world.open(check.files));
        world.files().selectAllFiles();
        ASSERT_TRUE(world.waitForTable());
        std::string informative;
        // The function only collects text and runs while the alert is up, so the string it fills
        // is declared before the script entry and read after the wait for the answer.
        testsupport::ModalScript::current().alert(1000, "No town is near the coordinate", [&](QWidget& alert) {
            // Every label is collected, each followed by a line break, so the test needn't know
            // which of them holds the informative text.
            for (const auto* label : alert.findChildren<QLabel*>())
                informative += label->text().toStdString() + "\n";
        });
        ASSERT_TRUE(world.window().perform("autocompleteUsingEXIFCoordinate:"));
        waitForGeocoder();
        locationtest::waitUntilAnswered();
        ASSERT_TRUE(world.settle());
        // The added line break ties the match to the end of a label: “. The files were not
        // changed.” must close its text, and more words after it would fail the check.
        EXPECT_NE(informative.find(check.informative + "\n"), std::string::npos) << informative;
    }
}

// The reverse of the coordinate lookups: the file has a city and a country but no position, and
// must gain one.
TEST(LocationLookups, AnAddressIsLookedUpInTheGazetteer) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"city.jpg", {"-IPTC:City=Paris", "-IPTC:Country-PrimaryLocationName=France"}}}));
    performOn(world, 0, "autocompleteUsingIPTCAddress:");
    waitForGeocoder();
    ASSERT_TRUE(world.settle());
    saveAll(world);
    const auto stored = storedValues(world.folder() / "city.jpg", {"EXIF:GPSLatitude", "EXIF:GPSLongitude"});
    // std::stod throws on an empty string, so a missing latitude has to stop the test here.
    ASSERT_FALSE(stored[0].empty());
    // The tolerance of 0.01 degrees is about 1.1 km in latitude. It lets the town's reference
    // point shift a little, yet the longitude check still rejects the Eiffel tower, as 2.2945 is
    // more than 0.05 away from 2.349.
    EXPECT_NEAR(std::stod(stored[0]), 48.853, 0.01) << "the gazetteer's Paris";
    EXPECT_NEAR(std::stod(stored[1]), 2.349, 0.01);
}

// The position, 30 degrees north and 40 degrees west, lies in the open Atlantic. As with an
// unknown address, the alert must be the only result.
TEST(LocationLookups, APlaceOutAtSeaChangesNothingAndSaysSo) {
    ActionsWorld world;
    ASSERT_TRUE(world.open(
        {{"sea.jpg",
          {"-EXIF:GPSLatitude=30", "-EXIF:GPSLatitudeRef=N", "-EXIF:GPSLongitude=40", "-EXIF:GPSLongitudeRef=W"}}}));
    EditionSpy spy;
    testsupport::ModalScript::current().alert(1000, "No town is near the coordinate");
    performOn(world, 0, "autocompleteUsingEXIFCoordinate:");
    waitForGeocoder();
    locationtest::waitUntilAnswered();
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(spy.tasks.empty());
    EXPECT_FALSE(world.files().selectedEditors().front()->isEdited());
}

// The files start in Paris and London, and both must end up at the one place applied in the sheet,
// in EXIF, XMP and the address.
TEST(LocationLookups, TheFoundLocationIsWrittenToEverySelectedFile) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"a.jpg", locationtest::eiffelTowerArguments()},
                            {"b.jpg",
                             {"-EXIF:GPSLatitude=51.5007", "-EXIF:GPSLatitudeRef=N", "-EXIF:GPSLongitude=0.1246",
                              "-EXIF:GPSLongitudeRef=W"}}}));
    world.files().selectAllFiles();
    ASSERT_TRUE(world.waitForTable());
    // Starts as true, the failing value, so the check after the save also fails if the sheet never
    // opens and the function never runs.
    bool opened = true;
    testsupport::ModalScript::current().sheet(1, [&](QWidget& sheet) {
        auto* search = sheet.findChild<QLineEdit*>("FindLocationSearchField");
        const auto* shown = sheet.findChild<QLineEdit*>("FindLocationCoordinatesField");
        // An ASSERT in this function ends only the function, not the test. It keeps the lines
        // below from using a missing widget.
        ASSERT_TRUE(search && shown);
        // Read before anything is typed, because the search replaces the text of this field.
        opened = shown->text() != "No Location";
        search->setText("39.8628, -4.0273");
        // Setting the text doesn't press a key, so the Return that a user would type is sent
        // separately to start the search.
        QTest::keyClick(search, Qt::Key_Return);
        // The sheet is to be applied with the place found, so the function must not return before
        // the town's name shows that the lookup has answered.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return shown->text().contains("Toledo"); }, std::chrono::seconds(60)));
        // Only the screenshot needs the map; the checks on the tags don't depend on it.
        testsupport::waitForBaseMap();
        testsupport::Screenshot::write(sheet, "location-actions-find-location");
    });
    ASSERT_TRUE(world.window().perform("searchLocation:"));
    locationtest::waitUntilAnswered();
    ASSERT_TRUE(world.settle());
    saveAll(world);
    EXPECT_FALSE(opened) << "files at two places share no location to open on";
    for (const char* name : {"a.jpg", "b.jpg"}) {
        const auto stored = storedValues(world.folder() / name, {"EXIF:GPSLatitude", "XMP:GPSLatitude", "IPTC:City"});
        ASSERT_FALSE(stored[0].empty()) << name;
        EXPECT_NEAR(std::stod(stored[0]), 39.8628, 1e-6) << name;
        // The XMP latitude is compared as text with the EXIF one, which is stricter than the
        // tolerance above: both must read back as the same digits.
        EXPECT_EQ(stored[1], stored[0]) << name;
        EXPECT_EQ(stored[2], "Toledo") << name;
    }
}

// Checks the direction three times: when the sheet opens, after a search has moved the place, and
// in the saved file.
TEST(LocationLookups, TheFindLocationSheetOpensOnTheFilesDirectionAndAPlaceKeepsHeightAndDirection) {
    ActionsWorld world;
    auto camera = locationtest::eiffelTowerArguments();
    camera.insert(camera.end(), {"-GPS:GPSAltitude=634", "-GPS:GPSAltitudeRef=0", "-GPS:GPSImgDirection=164",
                                 "-GPS:GPSImgDirectionRef=M"});
    ASSERT_TRUE(world.open({{"camera.jpg", camera}}));
    world.files().setSelection({0});
    ASSERT_TRUE(world.waitForTable());
    // No direction is -1, so a function that stops early can't pass the checks by chance.
    int opened = -1, searched = -1;
    testsupport::ModalScript::current().sheet(1, [&](QWidget& sheet) {
        const auto* slider = sheet.findChild<QSlider*>("FindLocationDirectionSlider");
        auto* search = sheet.findChild<QLineEdit*>("FindLocationSearchField");
        const auto* shown = sheet.findChild<QLineEdit*>("FindLocationCoordinatesField");
        ASSERT_TRUE(slider && search && shown);
        // Scales the slider's position to degrees, so the test doesn't rely on its range. With a
        // maximum of 360, for example, a value of 164 gives 164 * 360 / 360 = 164.
        opened = slider->value() * 360 / slider->maximum();
        search->setText("Toledo Spain");
        QTest::keyClick(search, Qt::Key_Return);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return shown->text().contains("Toledo"); }, std::chrono::seconds(60)));
        // Read again only after the town is shown, since a found place could reset the slider at
        // that moment.
        searched = slider->value() * 360 / slider->maximum();
    });
    ASSERT_TRUE(world.window().perform("searchLocation:"));
    locationtest::waitUntilAnswered();
    ASSERT_TRUE(world.settle());
    saveAll(world);
    EXPECT_EQ(opened, 164) << "the sheet opens on the file's direction";
    EXPECT_EQ(searched, 164) << "a found place shows the direction the file keeps";
    const auto stored = storedValues(world.folder() / "camera.jpg",
                                     {"IPTC:City", "IPTC:Country-PrimaryLocationCode", "EXIF:GPSAltitude",
                                      "EXIF:GPSAltitudeRef", "EXIF:GPSImgDirection", "EXIF:GPSImgDirectionRef"});
    EXPECT_EQ(stored, (std::vector<std::string>{"Toledo", "ESP", "634", "0", "164", "M"}));
}

// Searches for a name that several towns share, picks one that is offered and checks that its city
// and country code are what gets written.
TEST(LocationLookups, OfTheTownsOfOneNameTheSheetAppliesTheOneChosen) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"trip.jpg", {}}}));
    world.files().setSelection({0});
    ASSERT_TRUE(world.waitForTable());
    // Filled inside the sheet and checked after it, when the sheet's widgets may be gone, so the
    // texts are copied out.
    QStringList offered;
    testsupport::ModalScript::current().sheet(1, [&](QWidget& sheet) {
        auto* search = sheet.findChild<QLineEdit*>("FindLocationSearchField");
        auto* towns = sheet.findChild<QComboBox*>("FindLocationTownChoice");
        const auto* shown = sheet.findChild<QLineEdit*>("FindLocationCoordinatesField");
        ASSERT_TRUE(search && towns && shown);
        EXPECT_TRUE(towns->isHidden()) << "nothing to choose before a search";
        search->setText("Toledo");
        QTest::keyClick(search, Qt::Key_Return);
        // The list becoming visible is the sign that the search has answered with more than one
        // town.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return towns->isVisible(); }, std::chrono::seconds(60)));
        for (int index = 0; index < towns->count(); ++index)
            offered << towns->itemText(index);
        const int spain = towns->findText("Toledo, Castille-La Mancha, Spain");
        // findText gives -1 when no entry matches. Stopping here prints what was offered and keeps
        // -1 from being used as an index.
        ASSERT_GE(spain, 0) << offered.join(" | ").toStdString();
        towns->setCurrentIndex(spain);
        // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the test
        // emits it to stand for the user's choice.
        Q_EMIT towns->activated(spain);
        EXPECT_TRUE(shown->text().contains("Spain")) << shown->text().toStdString();
        testsupport::Screenshot::write(sheet, "find-location-towns");
    });
    ASSERT_TRUE(world.window().perform("searchLocation:"));
    locationtest::waitUntilAnswered();
    ASSERT_TRUE(world.settle());
    saveAll(world);
    EXPECT_GE(offered.size(), 3) << "Toledo in Spain, Ohio and Brazil";
    EXPECT_TRUE(offered.contains("Toledo, Ohio, United States of America"));
    EXPECT_EQ(storedValues(world.folder() / "trip.jpg", {"IPTC:City", "IPTC:Country-PrimaryLocationCode"}),
              (std::vector<std::string>{"Toledo", "ESP"}));
}

// Applies the sheet as it opened. That must count as no change at all: no task, no edit, and the
// same listing after a save.
TEST(LocationLookups, TheFindLocationSheetAppliedWithoutMovingWritesNothing) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"milan.jpg", testsupport::milanPlaceArguments()}}));
    const auto file = world.folder() / "milan.jpg";
    // Here -a keeps duplicate tags and -G1 names each tag's group, so a tag that was doubled or
    // moved to another group would also show as a difference.
    const auto before = testsupport::exiftool({"-a", "-G1", "-s", file.string()});
    world.files().setSelection({0});
    ASSERT_TRUE(world.waitForTable());
    EditionSpy spy;
    // Without a function the sheet is answered at once, with none of its widgets touched.
    testsupport::ModalScript::current().sheet(1);
    ASSERT_TRUE(world.window().perform("searchLocation:"));
    locationtest::waitUntilAnswered();
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(spy.tasks.empty());
    EXPECT_FALSE(world.files().selectedEditors().front()->isEdited());
    saveAll(world);
    EXPECT_EQ(testsupport::exiftool({"-a", "-G1", "-s", file.string()}), before);
}

// Moves a file described by many Milan tags to Toledo, then checks three things: the new values,
// the values that stay beside them, and the tags that must be gone.
TEST(LocationLookups, APlaceFoundInTheSheetMovesEveryFamilyAndLeavesNothingOfTheOldPlace) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"milan.jpg", testsupport::milanPlaceArguments()}}));
    world.files().setSelection({0});
    ASSERT_TRUE(world.waitForTable());
    testsupport::ModalScript::current().sheet(1, [&](QWidget& sheet) {
        auto* slider = sheet.findChild<QSlider*>("FindLocationDirectionSlider");
        auto* search = sheet.findChild<QLineEdit*>("FindLocationSearchField");
        const auto* shown = sheet.findChild<QLineEdit*>("FindLocationCoordinatesField");
        ASSERT_TRUE(slider && search && shown);
        search->setText("39.8628, -4.0273");
        QTest::keyClick(search, Qt::Key_Return);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return shown->text().contains("Toledo"); }, std::chrono::seconds(60)));
        // Turns 182 degrees into slider steps, the inverse of the scaling used when reading it. It
        // is set after the town has arrived, so the search can't overwrite the chosen direction.
        slider->setValue(slider->maximum() * 182 / 360);
    });
    ASSERT_TRUE(world.window().perform("searchLocation:"));
    locationtest::waitUntilAnswered();
    ASSERT_TRUE(world.settle());
    saveAll(world);
    const auto file = world.folder() / "milan.jpg";
    const auto stored = storedValues(file, {"EXIF:GPSImgDirection", "XMP:GPSImgDirection", "EXIF:GPSAltitude",
                                            "XMP:GPSAltitude", "IPTC:City", "XMP:City", "EXIF:GPSSpeed"});
    // 182 comes from the slider and Toledo from the search. The test enters no altitude or speed
    // in the sheet, yet 120 and 4 must be in the file.
    EXPECT_EQ(stored, (std::vector<std::string>{"182", "182", "120", "120", "Toledo", "Toledo", "4"}));
    // The position is read apart from the rest because a number close to the typed one is enough,
    // while the list above must match exactly.
    const auto position = storedValues(file, {"EXIF:GPSLatitude", "XMP:GPSLatitude"});
    ASSERT_FALSE(position[0].empty());
    EXPECT_NEAR(std::stod(position[0]), 39.8628, 1e-6);
    EXPECT_EQ(position[1], position[0]);
    // Covers the area name, the destination and the created and shown locations. An absent tag
    // reads as an empty string, so each has to be removed, not just replaced by Toledo.
    for (const char* gone : {"EXIF:GPSAreaInformation", "XMP:GPSAreaInformation", "EXIF:GPSDestLatitude",
                             "XMP:GPSDestLongitude", "EXIF:GPSDestBearing", "XMP:LocationCreatedCity",
                             "XMP:LocationCreatedGPSLatitude", "XMP:LocationShownCity", "XMP:LocationShownSublocation"})
        EXPECT_EQ(actionstest::storedValue(file, gone), "") << gone << " still describes Milan";
}

// The GPS stamps of the files after the stamp synchronisation answered with `code`.
class GPSStampSync : public ::testing::Test {
protected:
    // Answers the sheet with the code, saves, and returns the date and time stamps of a.jpg alone.
    // It selects nothing itself, so a test with several files sets the selection first. The checks
    // are EXPECT because ASSERT can't be used in a function that returns a value.
    std::vector<std::string> syncAndRead(int code) {
        testsupport::ModalScript::current().sheet(code);
        EXPECT_TRUE(world.window().perform("syncEXIFGPSStamp:"));
        locationtest::waitUntilAnswered();
        EXPECT_TRUE(world.settle());
        saveAll(world);
        return storedValues(world.folder() / "a.jpg", {"EXIF:GPSDateStamp", "EXIF:GPSTimeStamp"});
    }

    // Members are built in the order they are declared and destroyed in reverse, so the zone is in
    // force before the world exists and until it is gone. Declared after the world, it would come
    // too late for anything that reads the zone on creation.
    const testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
    ActionsWorld world;
};

TEST_F(GPSStampSync, TheStampsHoldTheUTCInstantOfTheChosenDate) {
    ASSERT_TRUE(world.open({{"a.jpg", {"-EXIF:DateTimeOriginal=2026:07:01 00:30:00"}}}));
    EXPECT_EQ(syncAndRead(1), (std::vector<std::string>{"2026:06:30", "22:30:00"}))
        << "00:30 in Paris in summer is 22:30 UTC the day before";
    // Applying the sheet also stores the name of the date it used, although the test never chose
    // one.
    EXPECT_EQ(UserDefaultsKeys::syncDateTimeChosenName().read(), TagItems::itemEXIFDateTimeOriginal().name)
        << "the preselected choice, stored";
}

// The two dates give different stamps, which shows the one used: CreateDate at 12:00 in winter,
// one hour ahead of UTC, gives 11:00, while DateTimeOriginal would give 22:30 on 30 June.
TEST_F(GPSStampSync, TheStoredChoiceIsPreselected) {
    // Written before the action, since the sheet takes its preselection from the stored name.
    UserDefaultsKeys::syncDateTimeChosenName().write(TagName("EXIF", "CreateDate"));
    ASSERT_TRUE(world.open(
        {{"a.jpg", {"-EXIF:DateTimeOriginal=2026:07:01 00:30:00", "-EXIF:CreateDate=2026:01:15 12:00:00"}}}));
    EXPECT_EQ(syncAndRead(1), (std::vector<std::string>{"2026:01:15", "11:00:00"}));
}

// Each file's stamps hold the UTC instant its own value of the chosen date names: a day alone its midnight here, a
// date with an offset that offset's moment, a date and a time of IPTC their joined moment.
TEST_F(GPSStampSync, EachFormOfTheChosenDateGivesTheUTCInstantItNames) {
    struct Case {
        const char* file;
        std::vector<std::string> arguments;
        std::vector<std::string> stamps;
    };
    // The first is midnight in Paris in summer, two hours ahead, so 22:00 the day before. The
    // second ignores the zone here: 00:30:15 less its own five hours is 19:30:15 the day before.
    // The third has no seconds, which count as zero, and is one hour ahead in winter, so 11:00:00.
    const std::vector<Case> cases{
        {"a.jpg", {"-XMP-photoshop:DateCreated=2026:07:01"}, {"2026:06:30", "22:00:00"}},
        {"b.jpg", {"-XMP-photoshop:DateCreated=2026:07:01 00:30:15+05:00"}, {"2026:06:30", "19:30:15"}},
        {"c.jpg", {"-XMP-photoshop:DateCreated=2026:01:15 12:00"}, {"2026:01:15", "11:00:00"}},
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> files;
    for (const auto& c : cases)
        files.emplace_back(c.file, c.arguments);
    ASSERT_TRUE(world.open(files));
    // The range covers every case's file, so a single run of the action has to work out a separate
    // instant for each.
    world.files().setSelection(platform::indexRange(0, cases.size()));
    UserDefaultsKeys::syncDateTimeChosenName().write(TagName("XMP", "DateCreated"));
    // The returned stamps are those of a.jpg, which the loop below reads again with the others, so
    // the result isn't needed here.
    syncAndRead(1);
    for (const auto& c : cases)
        EXPECT_EQ(storedValues(world.folder() / c.file, {"EXIF:GPSDateStamp", "EXIF:GPSTimeStamp"}), c.stamps)
            << c.arguments.front();
}

// The code 0 dismisses the sheet. The helper still saves afterwards, so the empty stamps show that
// no hidden edit was waiting to be written.
TEST_F(GPSStampSync, CancelChangesNothing) {
    ASSERT_TRUE(world.open({{"a.jpg", {"-EXIF:DateTimeOriginal=2026:07:01 00:30:00"}}}));
    EditionSpy spy;
    EXPECT_EQ(syncAndRead(0), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(spy.tasks.empty());
    EXPECT_FALSE(world.files().selectedEditors().front()->isEdited());
}

} // namespace
