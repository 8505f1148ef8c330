/*
 * Drives the sheet as a user would, through its text field, buttons, slider and map, and checks
 * the location it holds, the pins, the texts and what is stored. The fixture supplies the sheet,
 * the saved region and the end code. A test that needs a region or a location at the start seeds
 * it before present(), because the sheet opens from that state. After that it acts, lets pending
 * events run where the result comes later, and reads back. Tests that close the sheet expect code
 * 1 for Apply and 0 for Cancel.
 */
#include "LocationSearchFixtures.hpp"

#include "Corvane/Kit/Sources/LocationSupport/LocationManager.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Map/DirectionMapAnnotation.hpp"
#include "Lumora/Map/PointMapAnnotation.hpp"
#include "Lumora/Map/SearchFieldHistory.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/DoubleClick.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/UserDefaults.hpp"

#include <QAbstractButton>
#include <QTest>
#include <QToolButton>

namespace {

using locationtest::FindLocationTest;
using testsupport::pumpEvents;
using testsupport::pumpUntil;

using FindLocationSheet = FindLocationTest;

// Finds the Apply item by position, third among the displayed items, so a reordered bar makes this
// read another item.
bool touchBarApplyEnabled(const FindLocationWindowController& sheet) {
    return sheet.dynamicTouchBar().displayedItems().at(2)->isEnabled();
}

TEST_F(FindLocationSheet, APresetLocationShowsItsPinWhileTheMapKeepsItsSavedRegion) {
    // Centre first, then spans: latitude 40, longitude -3, 8 by 12 degrees. The centre is far from
    // Paris, so a map that jumped to the pin would show it below.
    saveRegion(40, -3, 8, 12);
    Location eiffel(48.8583, 2.2945);
    eiffel.city = "Paris";
    eiffel.countryName = "France";
    sheet->setLocation(eiffel);
    present();
    const auto& map = *sheet->mapView();
    ASSERT_EQ(map.annotations().size(), 1u);
    // A location without a direction gets the plain point pin; one with a direction gets a
    // DirectionMapAnnotation, as the slider test shows.
    const auto* pin = dynamic_cast<const PointMapAnnotation*>(map.annotations().front().get());
    ASSERT_TRUE(pin);
    EXPECT_DOUBLE_EQ(pin->coordinate().latitude, 48.8583);
    EXPECT_NEAR(map.region().center.latitude, 40, 1e-6) << "the map does not move to a preset location";
    EXPECT_NEAR(map.region().center.longitude, -3, 1e-6);
    EXPECT_EQ(sheet->coordinatesTextField()->text(), "48.85830°, 2.29450° Paris France");
    EXPECT_TRUE(sheet->applyButton()->isEnabled());
    EXPECT_TRUE(touchBarApplyEnabled(*sheet));
    EXPECT_TRUE(sheet->directionSlider()->isEnabled());
    // A missing direction reads as 0 on the slider. Showing it must not write a direction into the
    // location, or the comparison with eiffel after Apply would fail.
    EXPECT_EQ(sheet->directionSliderValue(), 0);
    // Segments 2 and 3 work on the pin, so they need a location. Segments 0 and 1 just zoom and
    // stay enabled without one.
    EXPECT_TRUE(sheet->zoomSegmentControl()->isSegmentEnabled(2));
    EXPECT_TRUE(sheet->zoomSegmentControl()->isSegmentEnabled(3));
    EXPECT_FALSE(sheet->addToFavoriteButton()->isHidden());
    EXPECT_FALSE(sheet->progressIndicator()->isVisible());
    EXPECT_EQ(sheet->searchField()->placeholderText(), "Place name or coordinates (48.8583, 2.2945)");
    ASSERT_TRUE(SearchFieldHistory::of(*sheet->searchField()));
    EXPECT_EQ(SearchFieldHistory::of(*sheet->searchField())->autosaveName(), "SearchLocationHistory");

    QTest::mouseClick(sheet->applyButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 1);
    EXPECT_EQ(sheet->location(), eiffel);
    // The saved values are compared with the region the map shows, not with 40, -3, 8, 12, because
    // the map fits a region to its own shape and may widen the spans. The centre is what must
    // survive.
    const auto shown = sheet->mapView()->region();
    EXPECT_EQ(savedRegion(), (std::vector<double>{shown.center.latitude, shown.center.longitude,
                                                  shown.span.latitudeDelta, shown.span.longitudeDelta}))
        << "saved when the sheet closes";
    EXPECT_NEAR(savedRegion()[0], 40, 1e-6);
}

TEST_F(FindLocationSheet, ACoordinateFindsItsTownKeepsItselfAndDeselectsTheFavorite) {
    // The favorite is selected before the sheet opens and sits in row 0, so the search has a
    // selection to take away.
    auto home = std::make_shared<LocationItem>("Home", Location(45, 5));
    LocationManager::shared().insertItems({home}, 0);
    LocationManager::shared().setSelectedItem(home);
    saveRegion(45, 5, 2, 3);
    present();
    EXPECT_EQ(selectedRows(*sheet->favoritesTableView()), (platform::IndexSet{0}));

    search("48.8583, 2.2945");
    const auto& location = sheet->location();
    ASSERT_TRUE(location);
    // Compared exactly: the typed coordinate is kept, and the town that was found adds names such
    // as the city without moving the pin to its own centre.
    EXPECT_DOUBLE_EQ(location->latitude, 48.8583);
    EXPECT_DOUBLE_EQ(location->longitude, 2.2945);
    EXPECT_EQ(location->city, "Paris");
    EXPECT_EQ(location->countryCode, "FR");
    // A search yields a position and names. Stamp, altitude and direction stay empty, so nothing
    // is made up for them.
    EXPECT_FALSE(location->stamp);
    EXPECT_FALSE(location->altitude);
    EXPECT_FALSE(location->direction);
    EXPECT_FALSE(LocationManager::shared().selectedItem());
    EXPECT_TRUE(selectedRows(*sheet->favoritesTableView()).empty());
    EXPECT_EQ(sheet->directionSliderValue(), 0);
    EXPECT_TRUE(sheet->coordinatesTextField()->text().startsWith("48.85830°, 2.29450° Paris"));
    // The map is centred on the pin and keeps its zoom.
    const auto region = sheet->mapView()->region();
    EXPECT_NEAR(region.center.latitude, 48.8583, 1e-6);
    EXPECT_NEAR(region.center.longitude, 2.2945, 1e-6);
    // The tolerance is loose because the map fits the region again around a new latitude. It still
    // tells a kept zoom of about 2 degrees from a changed one.
    EXPECT_NEAR(region.span.latitudeDelta, 2, 0.2);
    sheet->window()->resize(920, 600);
    testsupport::Screenshot::write(*sheet->window(), "find-location");

    // The same text again starts no search.
    QTest::keyClick(sheet->searchField(), Qt::Key_Return);
    // Checked without pumping events, since a search that had started would already be reported as
    // running.
    EXPECT_FALSE(sheet->searchEngine().isSearching());
    // The second Return adds no second entry for the same text.
    EXPECT_EQ(SearchFieldHistory::of(*sheet->searchField())->recentSearches(),
              (std::vector<std::string>{"48.8583, 2.2945"}));
}

TEST_F(FindLocationSheet, ACoordinateWithoutTownIsKeptAndANameWithoutPlaceClears) {
    // No location is set beforehand, so this also covers the empty sheet: nothing to apply, no
    // favorite to add.
    present();
    EXPECT_FALSE(sheet->applyButton()->isEnabled());
    EXPECT_FALSE(touchBarApplyEnabled(*sheet));
    EXPECT_EQ(sheet->coordinatesTextField()->text(), "No Location");
    EXPECT_TRUE(sheet->addToFavoriteButton()->isHidden());

    search("45, -30");
    ASSERT_TRUE(sheet->location());
    // The whole value is compared, so a coordinate in mid-ocean must come back with no town,
    // country or other field filled in.
    EXPECT_EQ(*sheet->location(), Location(45, -30));
    EXPECT_EQ(sheet->coordinatesTextField()->text(), "45.00000°, -30.00000°");
    EXPECT_TRUE(sheet->applyButton()->isEnabled());
    EXPECT_TRUE(touchBarApplyEnabled(*sheet));
    EXPECT_EQ(sheet->mapView()->annotations().size(), 1u);

    // The first text has a latitude past 90, the second a longitude past 180. The first one also
    // follows a found location, which has to be dropped rather than left applicable.
    for (const char* beyond : {"95, 10", "12.5 N, 400 E"}) {
        search(beyond);
        EXPECT_FALSE(sheet->location()) << beyond;
        EXPECT_TRUE(sheet->coordinatesTextField()->text().startsWith("Out of Range")) << beyond;
        EXPECT_FALSE(sheet->applyButton()->isEnabled()) << beyond;
    }

    // A name that finds nothing; a lone number, half a coordinate or a letter or two, which are no search at all.
    for (const char* nowhere : {"Xyzzy", "45", "48.8583", "N", "Ub", "48 51 29.9 N"}) {
        search(nowhere);
        EXPECT_FALSE(sheet->location()) << nowhere;
        EXPECT_TRUE(sheet->mapView()->annotations().empty()) << nowhere;
        // "Xyzzy" is long enough to be looked up and finds nothing. The others are turned down as
        // incomplete, so their text explains what to type; "48 51 29.9 N" is a full latitude but
        // has no longitude.
        EXPECT_EQ(sheet->coordinatesTextField()->text().toStdString(),
                  std::string(nowhere) == "Xyzzy"
                      ? "No Location"
                      : "No Location: type three letters of a name or more, or a whole coordinate")
            << nowhere;
        if (std::string(nowhere) == "N")
            testsupport::Screenshot::write(*sheet->window(), "find-location-one-letter");
        EXPECT_FALSE(sheet->applyButton()->isEnabled()) << nowhere;
        EXPECT_FALSE(sheet->directionSlider()->isEnabled()) << nowhere;
        EXPECT_FALSE(sheet->zoomSegmentControl()->isSegmentEnabled(2)) << nowhere;
        // Plain zooming needs no pin, so the first segment stays usable while the pin segments are
        // off.
        EXPECT_TRUE(sheet->zoomSegmentControl()->isSegmentEnabled(0)) << nowhere;
    }
    // Called directly because the disabled button would swallow a click. Pumping afterwards gives
    // a wrongly started close the time to set the end code before it is read.
    sheet->applySheet();
    pumpEvents();
    EXPECT_FALSE(code) << "Apply without a location does nothing";
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 0);
}

// The slider counts in tenths of a degree, so 1800 means 180°, while directionSliderValue() gives
// the fraction of a full turn.
TEST_F(FindLocationSheet, TheSliderTurnsTheDirectionAndRedrawsThePinBeyondOneDegree) {
    Location facing(43.3, 5.4);
    facing.direction = 90;
    sheet->setLocation(facing);
    present();
    // 90 / 360 = 0.25.
    EXPECT_DOUBLE_EQ(sheet->directionSliderValue(), 0.25);
    // Kept as an owning pointer, so the first pin stays alive and a new one cannot appear at the
    // same address. That makes the comparison of pointers below a sound test for redrawing.
    const auto first = sheet->mapView()->annotations().at(0);
    const auto* pin = dynamic_cast<const DirectionMapAnnotation*>(first.get());
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->direction(), 90);
    ASSERT_EQ(sheet->mapView()->placedAnnotations().size(), 1u);
    EXPECT_EQ(sheet->mapView()->placedAnnotations()[0].view.reuseIdentifier, "DirectionMapAnnotation");

    sheet->directionSlider()->setValue(1800);
    // From 90° to 180° is well beyond one degree, so the pin is replaced by a new object rather
    // than changed in place.
    EXPECT_EQ(sheet->location()->direction, 180);
    const auto turned = sheet->mapView()->annotations().at(0);
    EXPECT_NE(turned, first) << "redrawn";
    EXPECT_EQ(dynamic_cast<const DirectionMapAnnotation&>(*turned).direction(), 180);

    sheet->directionSlider()->setValue(1805);
    // The location takes each slider step, even one too small for the pin. The pin still says 180
    // while the location says 180.5, so the location is the value to read.
    EXPECT_DOUBLE_EQ(*sheet->location()->direction, 180.5);
    EXPECT_EQ(sheet->mapView()->annotations().at(0), turned) << "half a degree is not redrawn";

    QTest::mouseClick(sheet->applyButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 1);
    // Apply hands over the location's 180.5, not the direction last drawn on the pin.
    EXPECT_DOUBLE_EQ(*sheet->location()->direction, 180.5);
}

TEST_F(FindLocationSheet, ZoomingQuartersOrQuadruplesTheSpanAndSavesIt) {
    // The saved centre of 46, 2 differs from the pin at 45.76, 4.83, so centring on the pin later
    // is a visible move.
    saveRegion(46, 2, 8, 10);
    sheet->setLocation(Location(45.76, 4.83));
    present();
    // The map shows all of the scaled region around the same centre, fitted to its aspect and to the projection:
    // at least the scaled spans, and not much more.
    auto previous = sheet->mapView()->region();
    // Compares the shown region with the one from the step before, then makes it the new
    // reference, so it must run exactly once after each zoom. With a latitude span of 8 and a
    // factor of 0.25, the new span must be at least 2.
    const auto expectScaled = [&](double factor, const char* what) {
        const auto region = sheet->mapView()->region();
        const double latitude = region.span.latitudeDelta / (previous.span.latitudeDelta * factor);
        const double longitude = region.span.longitudeDelta / (previous.span.longitudeDelta * factor);
        EXPECT_GE(latitude, 1 - 1e-6) << what;
        EXPECT_GE(longitude, 1 - 1e-6) << what;
        // Fitting can stretch one axis, so the upper limit applies to the axis that grew less:
        // below 1.3 times the scaled span.
        EXPECT_LT(std::min(latitude, longitude), 1.3) << what;
        EXPECT_NEAR(region.center.latitude, previous.center.latitude, 1e-6) << what;
        // Zooming stores the region at once, without waiting for the sheet to close.
        EXPECT_EQ(savedRegion(), (std::vector<double>{region.center.latitude, region.center.longitude,
                                                      region.span.latitudeDelta, region.span.longitudeDelta}))
            << what << " saved";
        previous = region;
    };
    sheet->mapZoomIn();
    expectScaled(0.25, "zoomed in");
    sheet->mapZoomOut();
    expectScaled(4, "zoomed out");

    // The first segment zooms in, the second out; the control keeps no segment selected.
    auto buttons = sheet->zoomSegmentControl()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 4);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    expectScaled(4, "zoomed out by the second segment");
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    expectScaled(0.25, "zoomed in by the first segment");
    EXPECT_EQ(sheet->zoomSegmentControl()->selectedSegment(), -1);

    // Taken before both pin actions: centring must leave this span as it is, and zooming to the
    // pin must then shrink it.
    const auto span = sheet->mapView()->region().span;
    QTest::mouseClick(buttons[3], Qt::LeftButton);
    EXPECT_NEAR(sheet->mapView()->region().center.latitude, 45.76, 1e-6) << "centred on the pin";
    EXPECT_NEAR(sheet->mapView()->region().span.longitudeDelta, span.longitudeDelta, 1e-6) << "keeping the zoom";
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_LT(sheet->mapView()->region().span.latitudeDelta, span.latitudeDelta) << "zoomed to the pin";
}

TEST_F(FindLocationSheet, ADoubleClickSearchesTheCoordinateUnderItOutsideTheControlsCorner) {
    saveRegion(46, 2, 8, 10);
    present();
    auto& map = *sheet->mapView();
    // 20 pixels in from the right and top edges, where the map's own controls lie. A double click
    // there is meant for them, so no text may reach the search engine.
    const QPoint corner(map.width() - 20, 20);
    testsupport::doubleClick(&map, Qt::LeftButton, {}, corner);
    pumpEvents();
    EXPECT_FALSE(sheet->searchEngine().userInput()) << "the corner of the map's controls";

    const QPoint middle(map.width() / 2, map.height() / 2);
    // Read before the click, because the search moves the map and the same pixel could then stand
    // for another coordinate.
    const auto clicked = map.coordinate(middle);
    testsupport::doubleClick(&map, Qt::LeftButton, {}, middle);
    ASSERT_TRUE(sheet->searchEngine().userInput());
    // The clicked point is turned into text and searched like typed input. Digits the writer cuts
    // are lost on the way, which is why the location is compared within 1e-5 below.
    EXPECT_EQ(*sheet->searchEngine().userInput(),
              CoordinateWriter{}.DDddddd(Coordinate(clicked.latitude, clicked.longitude)));
    ASSERT_TRUE(pumpUntil([&] { return !sheet->searchEngine().isSearching(); }, std::chrono::seconds(30)));
    ASSERT_TRUE(sheet->location());
    EXPECT_NEAR(sheet->location()->latitude, clicked.latitude, 1e-5);
    EXPECT_NEAR(sheet->location()->longitude, clicked.longitude, 1e-5);
    EXPECT_TRUE(sheet->location()->city) << "central France has towns";
}

TEST_F(FindLocationSheet, MenuItemsAreValidatedAndTheMapStyleFollowsTheirTag) {
    present();
    // Asks by action name with a tag of 0, the way a menu asks before it shows an item.
    const auto enabled = [&](const char* action) {
        ValidatedItem item{action, 0, std::nullopt};
        return sheet->validateUserInterfaceItem(item);
    };
    // These work on the map, the search or the sheet itself, so they need neither a location nor a
    // selected favorite.
    for (const char* always :
         {"cancelSheet:", "clickLocation:", "mapZoomIn:", "mapZoomOut:", "changeMapStyle:", "searchString:"})
        EXPECT_TRUE(enabled(always)) << always;
    // At this point there is no location and no selected favorite, which these actions depend on.
    for (const char* never : {"applySheet:", "mapCenterSelection:", "mapZoomToFit:", "renameFavorite:",
                              "deleteFavorite:", "copy:", "addToFavorites:"})
        EXPECT_FALSE(enabled(never)) << never;
    EXPECT_FALSE(sheet->canChangeDirection());
    EXPECT_FALSE(sheet->canAddToFavorite());
    // Sets a location without any search. The actions that need a pin become valid and the pin is
    // drawn right away.
    sheet->initializeLocation(Location(10, 10));
    for (const char* now : {"applySheet:", "mapCenterSelection:", "mapZoomToFit:"})
        EXPECT_TRUE(enabled(now)) << now;
    EXPECT_TRUE(sheet->canChangeDirection());
    EXPECT_EQ(sheet->mapView()->annotations().size(), 1u);

    // Through the responder chain of the sheet's window, as the main menu sends them.
    QAction styled;
    styled.setData(7);
    // Hybrid is stored first so that falling back to standard is a visible change. Had standard
    // been stored already, the check would pass even if the command did nothing.
    UserDefaultsKeys::mapViewTypeValue().write(MapType::hybrid);
    EXPECT_TRUE(ActionRegistry::shared().perform("changeMapStyle:", sheet->searchField(), &styled));
    EXPECT_EQ(UserDefaultsKeys::mapViewTypeValue().read(), MapType::standard) << "7 is no map type";
    // Tag 2 selects hybrid, and both the stored value and the open map must follow.
    styled.setData(2);
    sheet->changeMapStyle(&styled);
    EXPECT_EQ(UserDefaultsKeys::mapViewTypeValue().read(), MapType::hybrid);
    EXPECT_EQ(sheet->mapView()->mapType(), MapType::hybrid);
    // Without a sender there is no tag to read, and the style falls back to standard just as for
    // an unknown tag.
    sheet->changeMapStyle(nullptr);
    EXPECT_EQ(UserDefaultsKeys::mapViewTypeValue().read(), MapType::standard);
    // Starts at the search field and has to find the sheet further up the chain; the end code 1
    // proves that it arrived.
    EXPECT_TRUE(ActionRegistry::shared().perform("applySheet:", sheet->searchField()));
    EXPECT_EQ(waitForEnd(), 1);
}

} // namespace
