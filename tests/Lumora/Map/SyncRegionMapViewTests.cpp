/*
 * Checks a map view that is handed out by a pool, saves and restores its region under an autosave
 * name, follows the map type setting and sends an action on a double click. PooledMap pops a view,
 * sizes and shows it, and pushes it back when the test ends. The pool, the standard user defaults
 * and the animation duration are shared by the whole process, so each test uses names of its own
 * and gives back the views it takes. Saved numbers are found under the name followed by a fixed
 * suffix, such as "FitMapCenterLongitudeDelta".
 */
#include "Lumora/Map/SyncRegionMapView.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/DoubleClick.hpp"
#include "Lumora/Support/Pump.hpp"
#include "MapFixtures.hpp"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using testsupport::RecordingDelegate;
using testsupport::TestAnnotation;

platform::UserDefaults& standard() {
    return *platform::UserDefaults::standard();
}

// A pooled view, shown at a size, with no animation; given back to the pool at the end of the test.
struct PooledMap {
    explicit PooledMap(std::optional<std::string> name, QSize size = {800, 600}) {
        MapView::setAnimationDuration(std::chrono::milliseconds(0));
        view = SyncRegionMapView::popView(std::move(name));
        // A view is pushed back at 50 by 50, so it needs a real size before its regions and pixels
        // mean anything.
        view->resize(size);
        view->show();
        testsupport::pumpEvents();
    }
    // Being in the destructor, this also runs when a failed ASSERT leaves the test early. The view
    // goes back to the pool and is not deleted here.
    ~PooledMap() { SyncRegionMapView::pushView(view); }
    SyncRegionMapView* operator->() const { return view; }

    // Valid from the pop to the push; one PooledMap stands for exactly one of each.
    SyncRegionMapView* view;
};

// Writes the four numbers straight to the defaults, past the view, so a test can plant a region
// that no map was ever given. The span's keys carry "MapCenter" too: "Region" gives
// "RegionMapCenterLatitudeDelta".
void storeRegion(const std::string& name, double latitude, double longitude, double latitudeDelta,
                 double longitudeDelta) {
    standard().setDouble(name + "MapCenterLatitudeValue", latitude);
    standard().setDouble(name + "MapCenterLongitudeValue", longitude);
    standard().setDouble(name + "MapCenterLatitudeDelta", latitudeDelta);
    standard().setDouble(name + "MapCenterLongitudeDelta", longitudeDelta);
}

TEST(SyncRegionMapView, ASavedRegionComesBackUnderItsName) {
    // One size is wider than high and the other higher than wide, so fitting a region is tried on
    // both shapes.
    for (const QSize size : {QSize(800, 600), QSize(300, 600)}) {
        SCOPED_TRACE(size.width());
        // The width is part of the name, so the second pass starts with a name nothing was saved
        // under.
        const std::string name = "FindLocationWindowController" + std::to_string(size.width());
        MapRegion saved;
        {
            // Lives in an inner block, so the view is back in the pool before the second one is
            // popped.
            PooledMap map(name, size);
            const MapRegion before = map->region();
            map->restoreLastRegion(false);
            EXPECT_EQ(map->region(), before) << "a fresh name restores nothing";
            map->setRegion({{48.8566, 2.3522}, {0.3, 0.3}});
            map->saveLastRegion();
            // Read back from the map and not taken from the numbers above, since the map adjusts
            // the asked span to its own shape.
            saved = map->region();
        }
        EXPECT_EQ(standard().doubleForKey(name + "MapCenterLatitudeValue"), saved.center.latitude);
        EXPECT_EQ(standard().doubleForKey(name + "MapCenterLongitudeDelta"), saved.span.longitudeDelta);
        PooledMap again(name, size);
        // The pool may hand out the same widget again. Moving it away first means the region found
        // below can only come from the defaults.
        again->setRegion({{0, 0}, {100, 100}});
        again->restoreLastRegion(false);
        EXPECT_NEAR(again->region().center.latitude, saved.center.latitude, 1e-9);
        EXPECT_NEAR(again->region().center.longitude, saved.center.longitude, 1e-9);
        // Restoring fits the saved span to the view once more and may widen it a little, so it has
        // to contain the saved region rather than equal it.
        EXPECT_TRUE(again->region().contains(saved));
    }
}

TEST(SyncRegionMapView, OnlyASavedRegionTheMapCanShowIsRestored) {
    // The numbers are centre latitude, centre longitude, latitude span and longitude span. The
    // first two cases show that a centre at 0, 0 is fine and that it is the empty span that is
    // refused.
    const struct {
        const char* what;
        double numbers[4];
        bool restored;
    } cases[] = {
        {"all zero", {0, 0, 0, 0}, false},          {"centre 0, 0 with a span", {0, 0, 10, 10}, true},
        {"negative span", {48, 2, -1, 1}, false},   {"zero span", {48, 2, 0, 1}, false},
        {"oversized span", {48, 2, 1, 400}, false},
    };
    PooledMap map("Region");
    for (const auto& c : cases) {
        // Far from every centre in the table, so a region that is restored shows up as a change.
        map->setRegion({{-33, 151}, {1, 1}});
        const MapRegion before = map->region();
        storeRegion("Region", c.numbers[0], c.numbers[1], c.numbers[2], c.numbers[3]);
        map->restoreLastRegion(false);
        EXPECT_EQ(!(map->region() == before), c.restored) << c.what;
    }
    map->setAutosaveName(std::nullopt);
    // Planted under the bare keys. A view that built keys from its missing name would read 10, 10
    // here and, on saving, overwrite it with its own centre.
    storeRegion("", 10, 10, 1, 1);
    const MapRegion before = map->region();
    map->restoreLastRegion(false);
    map->saveLastRegion();
    EXPECT_EQ(map->region(), before) << "without a name, nothing is restored";
    EXPECT_EQ(standard().doubleForKey("MapCenterLatitudeValue"), 10) << "nor saved";
}

TEST(SyncRegionMapView, ThePoolGivesBackTheViewItTookReset) {
    const std::size_t pooled = SyncRegionMapView::poolSize();
    std::vector<SyncRegionMapView*> taken;
    // Takes one more than the pool holds: with two pooled, three pops, of which the last finds it
    // empty.
    for (std::size_t i = 0; i <= pooled; ++i)
        taken.push_back(SyncRegionMapView::popView(std::nullopt));
    EXPECT_EQ(SyncRegionMapView::poolSize(), 0u) << "the last one was made new";
    SyncRegionMapView* view = taken.back();
    QWidget parent;
    // The parent is a local that deletes its children when it goes, so pushView() has to detach
    // the view for it to survive in the pool.
    view->setParent(&parent);
    auto delegate = std::make_shared<RecordingDelegate>();
    view->setDelegate(delegate);
    view->addAnnotation(TestAnnotation::at(1, 1));
    view->setSelectedAnnotations(view->annotations());
    SyncRegionMapView::pushView(view);
    EXPECT_FALSE(view->parentWidget());
    EXPECT_TRUE(view->annotations().empty());
    EXPECT_TRUE(view->selectedAnnotations().empty());
    // The test still holds the delegate, so an empty lock means the view let go of it, not that it
    // expired.
    EXPECT_FALSE(view->delegate().lock());
    EXPECT_EQ(view->geometry(), QRect(0, 0, 50, 50));
    // The pool was empty before the push above, so this pop has just one view to give.
    SyncRegionMapView* again = SyncRegionMapView::popView("EditorMapBarController");
    EXPECT_EQ(again, view);
    EXPECT_EQ(again->autosaveName(), "EditorMapBarController");
    taken.pop_back();
    taken.push_back(again);
    // Everything popped goes back, including the extra view, since the raw pointers here own
    // nothing.
    for (auto* each : taken)
        SyncRegionMapView::pushView(each);
}

TEST(SyncRegionMapView, FittingRecentresZoomsOrLeavesTheMap) {
    PooledMap map("Fit");
    map->setRegion({{48.8566, 2.3522}, {1, 1}});
    const MapSpan span = map->region().span;
    const auto louvre = TestAnnotation::at(48.8606, 2.3376);
    map->fitAnnotations({louvre}, false);
    // A single point has no extent to zoom to, so only the centre moves and the span stays.
    EXPECT_NEAR(map->region().center.latitude, 48.8606, 1e-9) << "one annotation: recentred";
    EXPECT_NEAR(map->region().center.longitude, 2.3376, 1e-9);
    EXPECT_NEAR(map->region().span.longitudeDelta, span.longitudeDelta, 1e-9);

    const MapRegion before = map->region();
    // The second place is 0.0106 degrees south and 0.0376 west of the centre, well within half of
    // the one-degree span.
    map->fitAnnotations({louvre, TestAnnotation::at(48.85, 2.30)}, false);
    EXPECT_EQ(map->region(), before) << "already shown: unchanged";

    const auto nice = TestAnnotation::at(43.70, 7.27);
    map->fitAnnotations({louvre, nice}, false);
    EXPECT_TRUE(map->region().contains(MapRegion::enclosing({louvre->coordinate(), nice->coordinate()}, true)));
    // Both places cannot fit in one degree, so the map moves to the middle of the two latitudes:
    // (48.8606 + 43.70) / 2 = 46.2803.
    EXPECT_NEAR(map->region().center.latitude, (48.8606 + 43.70) / 2, 1e-9);

    map->centerAnnotations({louvre, nice}, false);
    EXPECT_NEAR(map->region().center.longitude, (2.3376 + 7.27) / 2, 1e-9);
    const MapRegion centred = map->region();
    // An empty list gives no region to aim at, so the map has to stay exactly where it is.
    map->zoomAnnotations({}, false);
    map->centerAnnotations({}, false);
    EXPECT_EQ(map->region(), centred);

    map->showOnlyAnnotations({louvre, nice});
    map->selectAllAnnotations();
    EXPECT_EQ(map->selectedAnnotations().size(), 2u);
    map->showOnlyAnnotations({});
    EXPECT_TRUE(map->annotations().empty());

    // The argument multiplies the span, so 0.25 zooms in. There is no animation flag here; the
    // result can be read at once because PooledMap set the duration to zero.
    map->zoomMap(0.25);
    // The span is fitted again: four times closer, give or take the stretch of the projection.
    EXPECT_NEAR(map->region().span.longitudeDelta, centred.span.longitudeDelta * 0.25,
                centred.span.longitudeDelta * 0.25 * 0.02);
    // Compared exactly: what is saved is the region the map ended with, not the one asked for.
    EXPECT_EQ(standard().doubleForKey("FitMapCenterLongitudeDelta"), map->region().span.longitudeDelta)
        << "zooming saves the region";
}

TEST(SyncRegionMapView, EveryLiveMapFollowsTheMapTypeSetting) {
    PooledMap shown("Shown");
    // Popped and pushed back at once to have the address of a view that is waiting in the pool.
    SyncRegionMapView* pooled = SyncRegionMapView::popView(std::nullopt);
    SyncRegionMapView::pushView(pooled);
    EXPECT_EQ(shown->mapType(), MapType::standard);
    UserDefaultsKeys::mapViewTypeValue().write(MapType::satellite);
    EXPECT_EQ(standard().integerForKey("MapViewTypeValue"), 1);
    EXPECT_EQ(shown->mapType(), MapType::satellite);
    EXPECT_EQ(pooled->mapType(), MapType::satellite) << "pooled views follow too";
    // Written past the typed accessor: 9 is no map type the view knows, and it falls back to the
    // standard map.
    standard().setInteger("MapViewTypeValue", 9);
    EXPECT_EQ(shown->mapType(), MapType::standard);
    standard().setInteger("MapViewTypeValue", 2);
    PooledMap fresh("Fresh");
    EXPECT_EQ(fresh->mapType(), MapType::hybrid) << "a view taken later reads the setting";
}

TEST(SyncRegionMapView, ADoubleClickSendsTheActionOnceToTheTarget) {
    PooledMap map("Click");
    std::vector<QObject*> senders;
    auto responder = std::make_shared<Responder>();
    responder->addAction("clickLocation:", [&](QObject* sender) { senders.push_back(sender); });
    const QPoint at(300, 200);

    // Action and target are both needed. The three clicks that send nothing try neither, the
    // target alone and the action alone.
    testsupport::doubleClick(map.view, Qt::LeftButton, Qt::NoModifier, at);
    map->setTarget(responder);
    testsupport::doubleClick(map.view, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(senders.empty()) << "no action, nothing sent";
    map->setDoubleAction("clickLocation:");
    map->setTarget({});
    testsupport::doubleClick(map.view, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(senders.empty()) << "no target, nothing sent";

    map->setTarget(responder);
    const MapRegion before = map->region();
    testsupport::doubleClick(map.view, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], map.view);
    ASSERT_TRUE(map->clickRecognizer());
    // The position is in the view's own pixels, and it can be read after the action has been sent.
    EXPECT_EQ(map->clickRecognizer()->location(), QPointF(at));
    EXPECT_EQ(map->region(), before) << "a double click does not zoom";

    // Drops the test's reference while the action's name stays set, so the next double click has a
    // name but nobody to send it to.
    responder.reset();
    testsupport::doubleClick(map.view, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(senders.size(), 1u) << "the target is held weakly";
}

} // namespace
