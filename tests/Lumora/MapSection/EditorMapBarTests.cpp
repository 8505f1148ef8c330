/*
 * Runs the editor's map section in a MapBarWorld and checks the way from selected files and
 * settings to pins, region, buttons and information text, and back from clicks to the selection
 * and the files' tags. Rebuilding the pins, edits and map animations end later than the call that
 * starts them, so the tests wait with waitForPins(), settle() or pumpUntil() before they read.
 * Pins are replaced by a rebuild and are asked for afresh after each wait. Tests that set a region
 * themselves often turn the automatic zoom off first, so that selecting a file does not move the
 * map.
 */
#include "MapBarWorld.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Map/MapAnnotationView.hpp"
#include "Lumora/Map/SyncRegionMapView.hpp"
#include "Lumora/Map/TitledMapAnnotation.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/BaseMapWait.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using maptest::bigBen;
using maptest::eiffelTower;
using maptest::MapBarWorld;
using maptest::storedValues;
using EditionSpy = editortest::TaskSpy<EditionTask>;

// Three files in list order, the first two with a position.
const std::vector<maptest::Jpeg>& threeFiles() {
    // Built once and handed out by reference. The index sets in the tests refer to this order, so
    // {2} is the file that can have no pin.
    static const std::vector<maptest::Jpeg> files{
        {"a-paris.jpg", eiffelTower()}, {"b-london.jpg", bigBen()}, {"c-none.jpg", {}}};
    return files;
}

// Dimming is done with a graphics effect. A button without one gives a null cast and counts as
// fully opaque.
double alpha(const QToolButton& button) {
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(button.graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

// The pins as "name:selected" or "name:other", with the marker of each checked against its kind.
std::vector<std::string> describePins(const MapBarWorld& world) {
    std::vector<std::string> described;
    // Taken from the map's palette rather than a fixed colour, so the check holds under whatever
    // theme the tests run.
    const QColor accent = world.map().palette().color(QPalette::Highlight);
    for (const auto& pin : world.pins()) {
        const auto view = world.map().viewFor(*pin);
        EXPECT_TRUE(view.has_value());
        // EXPECT does not stop the function, so the pin is skipped to keep an empty view from
        // being read. Its entry is then absent, and the caller's comparison fails as well.
        if (!view)
            continue;
        EXPECT_EQ(view->reuseIdentifier, "TitledMapAnnotation");
        if (pin->isSelected()) {
            EXPECT_EQ(view->markerTintColor, accent) << pin->filename();
            EXPECT_EQ(view->displayPriority, MapAnnotationView::priorityHigh) << pin->filename();
        } else {
            // For the other pins it is enough that they do not look selected; their own colour is
            // left open.
            EXPECT_NE(view->markerTintColor, accent) << pin->filename();
            EXPECT_EQ(view->displayPriority, MapAnnotationView::priorityLow) << pin->filename();
        }
        described.push_back(pin->filename() + (pin->isSelected() ? ":selected" : ":other"));
    }
    return described;
}

TEST(EditorMapBar, TheBarTakesItsMapFromThePoolUnderItsOwnNameAndGivesItBack) {
    MapBarWorld world;
    ASSERT_TRUE(world.open({{"one.jpg", {}}}));
    EXPECT_EQ(world.map().autosaveName(), "EditorMapBarController");
    EXPECT_EQ(world.map().parentWidget(), world.bar().mapContainerView());
    EXPECT_FALSE(world.map().showsZoomControls());
    EXPECT_TRUE(world.map().showsScale());
    // The bar has no focus of its own to take here: it passes it on to the map.
    world.bar().focusContent();
    EXPECT_EQ(world.host().focusWidget(), &world.map()) << "the map is the bar's content";
    // The window deletes the section's view before it releases the section: the map outlives it.
    const SyncRegionMapView* first = &world.map();
    ASSERT_TRUE(world.remakeBar());
    // Only addresses are compared. Getting the same one shows that the old bar returned its view
    // before the new one asked the pool.
    EXPECT_EQ(&world.map(), first) << "the new bar took the map the old one gave back";
    EXPECT_EQ(world.map().parentWidget(), world.bar().mapContainerView());
}

TEST(EditorMapBar, PinsShowTheSelectedFilesAndTheOthersOnlyWhenAsked) {
    struct Case {
        platform::IndexSet selection;
        MapDisplayOtherItemsUserChoice otherItems;
        std::vector<std::string> pins;
    };
    // With {2} the selected file has no position and so no pin. The other two then appear as
    // "other" when asked for, and the map is empty when not.
    const Case cases[] = {
        {{0, 1, 2}, MapDisplayOtherItemsUserChoice::hide, {"a-paris.jpg:selected", "b-london.jpg:selected"}},
        {{0}, MapDisplayOtherItemsUserChoice::hide, {"a-paris.jpg:selected"}},
        {{0}, MapDisplayOtherItemsUserChoice::display, {"a-paris.jpg:selected", "b-london.jpg:other"}},
        {{2}, MapDisplayOtherItemsUserChoice::display, {"a-paris.jpg:other", "b-london.jpg:other"}},
        {{2}, MapDisplayOtherItemsUserChoice::hide, {}},
        {{}, MapDisplayOtherItemsUserChoice::hide, {}},
    };
    MapBarWorld world;
    ASSERT_TRUE(world.open(threeFiles()));
    for (const auto& test : cases) {
        // The setting is written first, so the pins read after select() were made under it.
        UserDefaultsKeys::mapDisplayOtherItems().write(test.otherItems);
        ASSERT_TRUE(world.select(test.selection));
        EXPECT_EQ(describePins(world), test.pins) << test.selection.size() << " selected";
    }
}

TEST(EditorMapBar, FlippingTheOtherFilesSettingRebuildsThePinsAtOnce) {
    MapBarWorld world;
    ASSERT_TRUE(world.open(threeFiles()));
    ASSERT_TRUE(world.select({0}));
    ASSERT_EQ(describePins(world), std::vector<std::string>{"a-paris.jpg:selected"});
    // Sent by name through the registry, to the bar's responder and without a sender. The action
    // flips the setting, so sending it again further down brings the first state back.
    ASSERT_TRUE(ActionRegistry::shared().send("changeShowOtherItems:", world.bar().responder(), nullptr));
    EXPECT_EQ(UserDefaultsKeys::mapDisplayOtherItems().read(), MapDisplayOtherItemsUserChoice::display);
    // The setting has changed by now, but the pins are rebuilt later.
    ASSERT_TRUE(world.waitForPins());
    EXPECT_EQ(describePins(world), (std::vector<std::string>{"a-paris.jpg:selected", "b-london.jpg:other"}));
    ASSERT_TRUE(ActionRegistry::shared().send("changeShowOtherItems:", world.bar().responder(), nullptr));
    ASSERT_TRUE(world.waitForPins());
    EXPECT_EQ(describePins(world), std::vector<std::string>{"a-paris.jpg:selected"});
}

TEST(EditorMapBar, FileNamesAreShownOnPinsOnlyWhenAsked) {
    MapBarWorld world;
    ASSERT_TRUE(world.open(threeFiles()));
    ASSERT_TRUE(world.select({0}));
    // Asks for the pin on each call, because the rebuild after the action leaves a new one on the
    // map. With no pin at all, at() throws and the test fails.
    const auto titleOfFirstPin = [&] { return world.map().viewFor(*world.pins().at(0))->titleVisibility; };
    EXPECT_EQ(titleOfFirstPin(), MapAnnotationView::TitleVisibility::hidden);
    ASSERT_TRUE(ActionRegistry::shared().send("changeDisplaysFilename:", world.bar().responder(), nullptr));
    ASSERT_TRUE(world.waitForPins());
    EXPECT_EQ(titleOfFirstPin(), MapAnnotationView::TitleVisibility::adaptive);
}

TEST(EditorMapBar, TheTextAndTheZoomButtonsFollowTheSelectedPins) {
    struct Case {
        platform::IndexSet selection;
        bool hasText;
        bool canFrame;
    };
    // Text needs one coordinate shared by the selected files, framing needs at least one pin. Two
    // places therefore enable the buttons but leave the text empty.
    const Case cases[] = {
        {{}, false, false},    // nothing selected
        {{0, 1}, false, true}, // two places: no common coordinate
        {{0}, true, true},
        {{2}, false, false}, // a file without a position
    };
    MapBarWorld world;
    ASSERT_TRUE(world.open(threeFiles()));
    auto& bar = world.bar();
    for (const auto& test : cases) {
        ASSERT_TRUE(world.select(test.selection));
        // Labels a failure, for example "2 selected, first 0". The empty set is handled apart
        // because it has no first index.
        const auto name = std::to_string(test.selection.size()) + " selected, first " +
                          (test.selection.empty() ? "none" : std::to_string(*test.selection.begin()));
        EXPECT_EQ(!bar.informationTextField()->text().isEmpty(), test.hasText) << name;
        for (QToolButton* button : {bar.zoomToFitAnnotationsButton(), bar.centerAnnotationsButton()}) {
            EXPECT_EQ(button->isEnabled(), test.canFrame) << name;
            // A disabled button is also drawn at half opacity, so state and look are checked
            // together.
            EXPECT_EQ(alpha(*button), test.canFrame ? 1.0 : 0.5) << name;
        }
        // Zooming in and out works on the map as it stands and needs no pin, so these two stay
        // enabled in every case.
        for (QToolButton* button : {bar.zoomInAnnotationsButton(), bar.zoomOutAnnotationsButton()}) {
            EXPECT_TRUE(button->isEnabled()) << name;
            EXPECT_EQ(alpha(*button), 1.0) << name;
        }
        EXPECT_EQ(bar.canZoomToFit(), test.canFrame) << name;
        // Placing a file needs a selection but no position: it holds for {2}, where framing does
        // not.
        EXPECT_EQ(bar.canClickLocation(), !test.selection.empty()) << name;
    }
}

TEST(EditorMapBar, TheInformationTextIsTheSharedCoordinateInTheChosenFormat) {
    MapBarWorld world;
    ASSERT_TRUE(world.open({{"a.jpg", eiffelTower()}, {"b.jpg", eiffelTower()}}));
    ASSERT_TRUE(world.select({0, 1}));
    // 48.8583 degrees leave 0.8583 * 60 = 51.498 minutes, and 0.498 * 60 gives 29.9 seconds. In
    // the same way 2.2945 becomes 17 minutes and 40.2 seconds.
    EXPECT_EQ(world.bar().informationTextField()->text().toStdString(), R"(48° 51' 29.9" N, 2° 17' 40.2" E)");
    UserDefaultsKeys::generalUserChoiceGPSFormat().write(GPSFormatGeneralUserChoice::formatDDdddddd);
    // The text is renewed together with the pins, so waiting for them is enough for the new format
    // to show.
    ASSERT_TRUE(world.waitForPins());
    EXPECT_EQ(world.bar().informationTextField()->text().toStdString(), "48.85830°, 2.29450°");
}

TEST(EditorMapBar, ZoomToFitFramesEverySelectedPin) {
    MapBarWorld world;
    // With the automatic zoom off, only the zoomToFit() call below can bring the pins into view.
    UserDefaultsKeys::mapAutomaticZoom().write(MapAutomaticZoomUserChoice::none);
    ASSERT_TRUE(world.open(threeFiles()));
    ASSERT_TRUE(world.select({0, 1}));
    // Starts on the other side of the globe, where neither pin is in view.
    world.map().setRegion({{-30, 100}, {0.5, 0.5}});
    world.bar().zoomToFit();
    // A pin counts as framed when its pixel lies within the map widget.
    const auto framed = [&] {
        const QRectF shown = world.map().rect();
        return std::all_of(world.pins().begin(), world.pins().end(),
                           [&](const auto& pin) { return shown.contains(world.map().point(pin->coordinate())); });
    };
    EXPECT_TRUE(testsupport::pumpUntil(framed));
    // A map of the whole world would hold both pins too, so the span has to be small as well.
    EXPECT_LT(world.map().region().span.latitudeDelta, 10) << "and closely";
}

TEST(EditorMapBar, TheAutomaticZoomFollowsItsSetting) {
    MapBarWorld world;
    ASSERT_TRUE(world.open(threeFiles()));
    const MapRegion away{{-30, 100}, {5, 5}};
    for (const auto choice :
         {MapAutomaticZoomUserChoice::none, MapAutomaticZoomUserChoice::zoom, MapAutomaticZoomUserChoice::center}) {
        UserDefaultsKeys::mapAutomaticZoom().write(choice);
        // Selects the file without a position first, so that selecting {0} below is a real change
        // each time round and meets a map that is far away.
        ASSERT_TRUE(world.select({2}));
        world.map().setRegion(away);
        ASSERT_TRUE(world.select({0}));
        // The condition is never true, so this waits the full time. A map that is meant to stay
        // gives no event to wait for, and twice the animation's length is enough for one that
        // moves.
        testsupport::pumpUntil([] { return false; }, std::chrono::milliseconds(MapView::animationDuration() * 2));
        const auto center = world.map().region().center;
        if (choice == MapAutomaticZoomUserChoice::none) {
            EXPECT_NEAR(center.latitude, -30, 1e-6) << "the map stays";
        } else {
            EXPECT_NEAR(center.latitude, 48.8583, 1e-3) << "on the selected pin";
            EXPECT_NEAR(center.longitude, 2.2945, 1e-3);
        }
        if (choice == MapAutomaticZoomUserChoice::zoom) {
            // `away` spans 5 degrees, so less than 1 can only come from zooming in.
            EXPECT_LT(world.map().region().span.latitudeDelta, 1) << "zoomed in onto the pin, as the button does";
        }
    }
}

TEST(EditorMapBar, ZoomingMultipliesTheSpanAndSavesTheRegion) {
    MapBarWorld world;
    ASSERT_TRUE(world.open({{"one.jpg", {}}}));
    world.map().setRegion({{10, 20}, {8, 8}});
    // Longitudes are spread evenly across the map: their span shows the factor.
    const auto span = [&] { return world.map().region().span.longitudeDelta; };
    // Read back from the map, which may show more than the 8 degrees asked for.
    const double start = span();
    const auto near = [&](double expected) {
        // Within 2 %: the map shows the whole asked region at its own aspect.
        return testsupport::pumpUntil([&] { return std::abs(span() - expected) < expected * 0.02; });
    };
    // The factors are 0.25 in and 4 out, so going in and out ends at `start` again.
    world.bar().zoomIn();
    ASSERT_TRUE(near(start * 0.25));
    EXPECT_NEAR(world.map().region().center.latitude, 10, 1e-6);
    // A missing key reads as 0 and fails the comparison instead of throwing.
    EXPECT_NEAR(
        platform::UserDefaults::standard()->doubleForKey("EditorMapBarControllerMapCenterLongitudeDelta").value_or(0),
        start * 0.25, start * 1e-3)
        << "the region reached is saved";
    world.bar().zoomOut();
    ASSERT_TRUE(near(start));
    EXPECT_NEAR(world.map().region().center.longitude, 20, 1e-6);
}

TEST(EditorMapBar, TheRegionIsSavedWhenTheBarGoesAndRestoredWhenItShows) {
    MapBarWorld world;
    UserDefaultsKeys::mapAutomaticZoom().write(MapAutomaticZoomUserChoice::none);
    ASSERT_TRUE(world.open({{"one.jpg", {}}}));
    world.map().setRegion({{35, 139}, {3, 3}});
    // Removing the old bar saves the region and the new bar restores it under the same name.
    ASSERT_TRUE(world.remakeBar());
    ASSERT_TRUE(world.waitForPins());
    EXPECT_NEAR(world.map().region().center.latitude, 35, 1e-6);
    EXPECT_NEAR(world.map().region().center.longitude, 139, 1e-6);
    world.map().setRegion({{-12, -77}, {3, 3}});
    // Hiding is enough to save: the bar still exists when the stored longitude is read.
    world.host().hide();
    EXPECT_NEAR(
        platform::UserDefaults::standard()->doubleForKey("EditorMapBarControllerMapCenterLongitudeValue").value_or(0),
        -77, 1e-6)
        << "saved when the bar disappears";
}

TEST(EditorMapBar, TheMapStyleIsTheMenuItemsTagOrTheStandardMap) {
    struct Case {
        std::optional<int> tag; // none: a sender that is no menu item
        MapType stored;
    };
    // A tag is the stored number of a map type. 7 and -1 belong to none of those offered and give
    // the standard map, as does a sender without a tag.
    const Case cases[] = {{1, MapType::satellite}, {7, MapType::standard}, {5, MapType::mutedStandard},
                          {-1, MapType::standard}, {2, MapType::hybrid},   {std::nullopt, MapType::standard}};
    MapBarWorld world;
    ASSERT_TRUE(world.open({{"one.jpg", {}}}));
    for (const auto& test : cases) {
        // Set to a type that no case expects, so a call that wrote nothing would not pass
        // unnoticed.
        UserDefaultsKeys::mapViewTypeValue().write(MapType::hybridFlyover);
        QAction item;
        item.setData(test.tag.value_or(0));
        QObject other;
        world.bar().changeMapStyle(test.tag ? static_cast<QObject*>(&item) : &other);
        // The number -100 only labels the case without a tag in a failure message.
        EXPECT_EQ(UserDefaultsKeys::mapViewTypeValue().read(), test.stored) << test.tag.value_or(-100);
        EXPECT_EQ(world.map().mapType(), test.stored) << "the map follows the setting";
    }
}

TEST(EditorMapBar, TheSettingsMenuChecksTheSettingsInForce) {
    MapBarWorld world;
    ASSERT_TRUE(world.open({{"one.jpg", {}}}));
    UserDefaultsKeys::mapViewTypeValue().write(MapType::satellite);
    UserDefaultsKeys::mapDisplayOtherItems().write(MapDisplayOtherItemsUserChoice::display);
    UserDefaultsKeys::mapDisplayFilename().write(MapDisplayFilenameUserChoice::hide);
    UserDefaultsKeys::mapAutomaticZoom().write(MapAutomaticZoomUserChoice::center);
    QMenu& menu = *world.bar().settingsMenu();
    std::vector<std::string> checked;
    const auto collect = [&](QMenu& shown) {
        // The menu is not opened on screen. Emitting the signal by hand gives it the chance to
        // bring its check marks up to date.
        emit shown.aboutToShow();
        for (QAction* item : shown.actions()) {
            if (item->isChecked()) {
                checked.push_back(item->text().toStdString());
            } else if (!item->isSeparator() && !item->menu() &&
                       item->property(ActionRegistry::selectorProperty).isValid()) {
                // An unchecked item that names an action must still be usable. Separators and
                // items with a submenu are left out.
                EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
            }
        }
    };
    collect(menu);
    // The first item holds the submenu with the map types. It is collected last, which is why
    // "Satellite" closes the list below.
    collect(*menu.actions().front()->menu());
    // File names are set to hidden, so no entry for them may appear among the checked ones.
    EXPECT_EQ(checked, (std::vector<std::string>{"Show Other Files", "Center on the Selected Files", "Satellite"}));
    // A checked item is a setting's own: choosing another moves the mark.
    for (QAction* item : menu.actions())
        if (item->text() == "Keep the Map Where It Is")
            item->trigger();
    EXPECT_EQ(UserDefaultsKeys::mapAutomaticZoom().read(), MapAutomaticZoomUserChoice::none);
}

TEST(EditorMapBar, AClickOnAPinSelectsItsFileAndCtrlAddsIt) {
    MapBarWorld world;
    // With the other files shown, the pin of b-london.jpg is there to be clicked while only the
    // first file is selected.
    UserDefaultsKeys::mapDisplayOtherItems().write(MapDisplayOtherItemsUserChoice::display);
    UserDefaultsKeys::mapAutomaticZoom().write(MapAutomaticZoomUserChoice::none);
    ASSERT_TRUE(world.open(threeFiles()));
    // Four degrees around this centre reach from latitude 48.2 to 52.2, so both pins are in view.
    world.map().setRegion({{50.2, 1.1}, {4, 4}});
    ASSERT_TRUE(world.select({0}));

    int changes = 0;
    // Subscribed after the selection above, so only what the clicks change is counted. The
    // returned object is kept to the end of the test.
    const auto subscription = platform::NotificationCenter::defaultCenter().subscribe(
        MetadataFileList::didChangeFilesNotification(), &world.files(),
        [&](const platform::Notification&) { ++changes; });
    world.clickPin("a-paris.jpg");
    EXPECT_EQ(changes, 0) << "the only selected file's pin changes nothing";

    world.clickPin("b-london.jpg", Qt::ControlModifier);
    EXPECT_EQ(world.files().selection(), (platform::IndexSet{0, 1})) << "Ctrl adds the file";
    ASSERT_TRUE(world.waitForPins());
    EXPECT_EQ(describePins(world), (std::vector<std::string>{"a-paris.jpg:selected", "b-london.jpg:selected"}));

    // Both files are selected at this point, so the plain click has to drop the first one and not
    // just keep the second.
    world.clickPin("b-london.jpg");
    EXPECT_EQ(world.files().selection(), platform::IndexSet{1}) << "a plain click selects its file alone";
}

// Shows the coordinate in the middle of the map, double-clicks it, saves the only file of the world once it is
// edited and gives the tags' values in it.
std::vector<std::string> placeAndSave(MapBarWorld& world, const platform::LocationCoordinate2D& coordinate,
                                      const std::vector<std::string>& tags) {
    // At 0.02 degrees across the map a pixel is a tiny fraction of a degree, which keeps the
    // placed position close to the one asked for.
    world.map().setRegion({coordinate, {0.02, 0.02}});
    testsupport::pumpEvents();
    world.doubleClick(world.map().point(coordinate));
    // The file counts as edited only after the double click has been worked through, address
    // included, so the limit is generous.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return world.files().files()[0]->editor()->isEdited(); },
                                       std::chrono::seconds(60)));
    // Lets the tasks still running finish before saving. The second settle() does the same for the
    // save, so that the file is complete when its tags are read.
    EXPECT_TRUE(world.settle());
    world.editor().window()->saveAllEditedFiles();
    EXPECT_TRUE(world.settle());
    return storedValues(world.folder() / world.files().files()[0]->filename(), tags);
}

TEST(EditorMapBar, ADoubleClickPlacesTheSelectedFileAtThePointWithTheAddressThere) {
    MapBarWorld world;
    UserDefaultsKeys::mapAutomaticZoom().write(MapAutomaticZoomUserChoice::none);
    // The file starts with a direction but no position, to show that placing it leaves the
    // direction alone.
    ASSERT_TRUE(world.open({{"tower.jpg", {"-GPS:GPSImgDirection=164", "-GPS:GPSImgDirectionRef=M"}}}));
    ASSERT_TRUE(world.select({0}));
    const platform::LocationCoordinate2D tower{48.8583, 2.2945};
    const auto stored =
        placeAndSave(world, tower,
                     {"EXIF:GPSLatitude", "EXIF:GPSLongitude", "IPTC:City", "XMP:City", "EXIF:GPSAltitude",
                      "XMP:GPSAltitude", "EXIF:GPSImgDirection", "EXIF:GPSImgDirectionRef"});
    // A pixel of the map spans this many degrees.
    const double pixel = world.map().region().span.longitudeDelta / world.map().width();
    // std::stod throws on an empty string, so a missing tag has to stop the test here.
    ASSERT_FALSE(stored[0].empty());
    // A click lands on a whole pixel, so the result may be a little off. On a map 400 pixels wide
    // that shows 0.02 degrees, a pixel is 0.00005 and the tolerance 0.0001.
    EXPECT_NEAR(std::stod(stored[0]), tower.latitude, 2 * pixel);
    EXPECT_NEAR(std::stod(stored[1]), tower.longitude, 2 * pixel);
    EXPECT_EQ(stored[2], "Paris");
    EXPECT_EQ(stored[3], "Paris");
    EXPECT_EQ(stored[4], "") << "no altitude from the place";
    EXPECT_EQ(stored[5], "");
    EXPECT_EQ(stored[6], "164") << "the file's direction stays";
    EXPECT_EQ(stored[7], "M");
}

TEST(EditorMapBar, ADoubleClickOutAtSeaWritesTheCoordinateAndDropsTheOldAddress) {
    MapBarWorld world;
    UserDefaultsKeys::mapAutomaticZoom().write(MapAutomaticZoomUserChoice::none);
    ASSERT_TRUE(
        world.open({{"sea.jpg", {"-IPTC:City=Lyon", "-XMP:City=Lyon", "-IPTC:Country-PrimaryLocationName=France"}}}));
    ASSERT_TRUE(world.select({0}));
    const auto stored = placeAndSave(world, {45, -30},
                                     {"EXIF:GPSLatitude", "EXIF:GPSLongitudeRef", "XMP:GPSLongitude", "IPTC:City",
                                      "XMP:City", "IPTC:Country-PrimaryLocationName"});
    ASSERT_FALSE(stored[0].empty());
    EXPECT_NEAR(std::stod(stored[0]), 45, 0.001);
    // EXIF keeps the longitude without a sign and puts west in the Ref tag, while XMP is read back
    // as -30.
    EXPECT_EQ(stored[1], "W");
    ASSERT_FALSE(stored[2].empty());
    EXPECT_NEAR(std::stod(stored[2]), -30, 0.001);
    // Entries 3 to 5 are the three address tags, which all had a value when the file was opened.
    EXPECT_EQ((std::vector<std::string>(stored.begin() + 3, stored.end())), (std::vector<std::string>{"", "", ""}))
        << "no address: Lyon is not at sea";
}

TEST(EditorMapBar, DoubleClicksInTheControlsCornerOrWithoutASelectionPlaceNothing) {
    MapBarWorld world;
    ASSERT_TRUE(world.open({{"one.jpg", {}}}));
    const double width = world.map().width();
    struct Case {
        const char* name;
        platform::IndexSet selection;
        QPointF point;
    };
    // The corner is 90 wide and 45 high with its edges included, so the first point is just inside
    // it. The last case is away from the corner and fails for want of a selection alone.
    const Case cases[] = {
        {"the corner's inner edge", {0}, {width - 90, 45}},
        {"the top-right pixel", {0}, {width - 1, 1}},
        {"no selection", {}, {width / 2, 300}},
    };
    for (const auto& test : cases) {
        ASSERT_TRUE(world.select(test.selection));
        // A new spy for each case, so only the tasks this double click starts are counted.
        EditionSpy spy;
        world.doubleClick(test.point);
        // Nothing is expected to happen, so there is no event to wait for and a fixed time has to
        // do.
        testsupport::pumpUntil([] { return false; }, std::chrono::milliseconds(300));
        EXPECT_TRUE(spy.tasks.empty()) << test.name;
        EXPECT_FALSE(world.files().files()[0]->editor()->isEdited()) << test.name;
    }
    // Just outside the corner, a click places the file.
    ASSERT_TRUE(world.select({0}));
    // Two pixels further left than the inner edge tried above, at the same height.
    world.doubleClick({width - 92, 45});
    EXPECT_TRUE(testsupport::pumpUntil([&] { return world.files().files()[0]->editor()->isEdited(); },
                                       std::chrono::seconds(60)));
}

TEST(EditorMapBar, AnEditedPositionOfASelectedFileMovesItsPin) {
    MapBarWorld world;
    ASSERT_TRUE(world.open(threeFiles()));
    ASSERT_TRUE(world.select({2}));
    ASSERT_TRUE(world.pins().empty());
    const auto editors = world.files().selectedEditors();
    // The editors are copied into the closure because the task may run after this statement has
    // ended.
    TaskManager::shared().addTask(std::make_shared<EditionTask>(std::nullopt, [editors] {
        setGPSCoordinate(editors, TypedTagValue<Coordinate>::value(Coordinate(-33.8568, 151.2153)));
    }));
    // The selection has not changed, so the edit alone has to bring the pin from none to one.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return world.pins().size() == 1; }));
    EXPECT_NEAR(world.pins()[0]->coordinate().latitude, -33.8568, 1e-6);
    EXPECT_FALSE(world.bar().informationTextField()->text().isEmpty());
}

TEST(EditorMapBar, OnlyEditsOfTheSelectedFilesLocationsRebuildThePins) {
    using Edit = std::function<void(const TagEditorList&)>;
    struct Case {
        const char* name;
        Edit edit;
        bool rebuilds;
    };
    // The city does not move the pin, but it is part of the location and rebuilds the pins like
    // the position does. The title is not and must leave them alone.
    const Case cases[] = {
        {"a title", [](const TagEditorList& editors) { editors[0]->setValue("Tower", TagName("XMP", "Title")); },
         false},
        {"the position",
         [](const TagEditorList& editors) {
             setGPSCoordinate(editors, TypedTagValue<Coordinate>::value(Coordinate(48.86, 2.3)));
         },
         true},
        {"the city", [](const TagEditorList& editors) { editors[0]->setValue("Paris", TagName("IPTC", "City")); },
         true},
    };
    MapBarWorld world;
    ASSERT_TRUE(world.open(threeFiles()));
    ASSERT_TRUE(world.select({0}));
    for (const auto& test : cases) {
        // Each rebuild makes new pins: the one on the map tells whether there was one.
        const auto before = world.pins().at(0);
        const auto editors = world.files().selectedEditors();
        // The edit and the editors are copied into the task, which does not depend on this pass of
        // the loop still running.
        TaskManager::shared().addTask(
            std::make_shared<EditionTask>(std::nullopt, [editors, edit = test.edit] { edit(editors); }));
        // First the edit ends, then its notifications are delivered, then any rebuild finishes.
        // Checking earlier would let the title case pass merely because a rebuild had not come
        // yet.
        ASSERT_TRUE(world.settle());
        testsupport::pumpEvents();
        ASSERT_TRUE(world.waitForPins());
        EXPECT_EQ(world.pins().at(0) != before, test.rebuilds) << test.name;
    }
}

TEST(EditorMapBar, TheMapLeavesTheHierarchyWhileTheWindowOrThePanesResize) {
    using Hook = void (EditorBarController::*)();
    // Each pair is the call that starts a resize and the one that ends it. They are called through
    // the base class, and both pairs must have the same effect.
    const std::pair<Hook, Hook> resizes[] = {
        {&EditorBarController::windowWillStartLiveResize, &EditorBarController::windowDidEndLiveResize},
        {&EditorBarController::splitViewWillStartResizing, &EditorBarController::splitViewDidEndResizing},
    };
    MapBarWorld world;
    ASSERT_TRUE(world.open({{"one.jpg", {}}}));
    EditorBarController& bar = world.bar();
    for (const auto& [start, end] : resizes) {
        (bar.*start)();
        (bar.*start)(); // a second start changes nothing
        EXPECT_TRUE(world.bar().isLiveResizing());
        // A widget without a parent is a window of its own in Qt, so the map must be hidden as
        // well as detached.
        EXPECT_EQ(world.map().parentWidget(), nullptr);
        EXPECT_FALSE(world.map().isVisible());
        (bar.*end)();
        // One end is enough after two starts: the bar keeps a state and does not count the calls.
        EXPECT_FALSE(world.bar().isLiveResizing());
        EXPECT_EQ(world.map().parentWidget(), world.bar().mapContainerView());
        // Showing and laying out the map again takes a turn of the event loop, so its visibility
        // and size are read after it.
        testsupport::pumpEvents();
        EXPECT_TRUE(world.map().isVisible());
        EXPECT_EQ(world.map().size(), world.bar().mapContainerView()->size()) << "it fills its container again";
    }
}

TEST(EditorMapBar, ARebuildThatEndsAfterTheBarIsGoneIsDropped) {
    MapBarWorld world;
    ASSERT_TRUE(world.open(threeFiles()));
    // Rebuilds queued and the bar released before the main loop runs again: their results find no bar.
    world.files().selectAllFiles();
    world.bar().reloadAnnotations(true);
    ASSERT_TRUE(world.remakeBar());
    ASSERT_TRUE(world.waitForPins());
    // Two of the three files have a position, so these are the new bar's pins and nothing is left
    // over from the old rebuilds.
    EXPECT_EQ(world.pins().size(), 2u);
}

TEST(EditorMapBar, ScreenshotOfSelectedAndOtherPins) {
    MapBarWorld world;
    UserDefaultsKeys::mapDisplayOtherItems().write(MapDisplayOtherItemsUserChoice::display);
    UserDefaultsKeys::mapDisplayFilename().write(MapDisplayFilenameUserChoice::display);
    UserDefaultsKeys::mapAutomaticZoom().write(MapAutomaticZoomUserChoice::none);
    ASSERT_TRUE(world.open(threeFiles()));
    ASSERT_TRUE(world.select({0}));
    world.map().setRegion({{50.2, 1.1}, {5, 5}});
    // The background map arrives on its own time, and the picture would otherwise be taken without
    // it.
    testsupport::waitForBaseMap();
    // Only writes the picture under this name; no check here compares it with another.
    testsupport::Screenshot::write(world.host(), "map-section");
}

} // namespace
