/*
 * Checks regions, the Mercator projection and the camera by numbers alone, without a window. The
 * camera takes a region in degrees, fits it to a view size and gives back the region that is then
 * visible, which is usually larger than the one asked for. Results that pass through the
 * projection are compared with small tolerances, while plain region arithmetic is held to exact or
 * nearly exact equality.
 */
#include "Lumora/Map/MapCamera.hpp"
#include "Lumora/Map/MapRegion.hpp"
#include "Lumora/Map/WebMercator.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

MapRegion region(double latitude, double longitude, double latitudeDelta, double longitudeDelta) {
    return {{latitude, longitude}, {latitudeDelta, longitudeDelta}};
}

TEST(MapRegion, EnclosingWithMarginWidensTheSpanOnly) {
    const auto one = MapRegion::enclosing({{48.5, 2.25}}, true);
    EXPECT_EQ(one, region(48.5, 2.25, 0.2, 0.2));
    // The latitudes differ by 1 and the margin makes that 1.4; the equal longitudes get 0.2
    // instead of 0. The centre stays halfway, at 10.5.
    const auto two = MapRegion::enclosing({{10, 20}, {11, 20}}, true);
    EXPECT_DOUBLE_EQ(two.center.latitude, 10.5);
    EXPECT_DOUBLE_EQ(two.center.longitude, 20);
    EXPECT_DOUBLE_EQ(two.span.latitudeDelta, 1.4);
    EXPECT_DOUBLE_EQ(two.span.longitudeDelta, 0.2);
    EXPECT_EQ(MapRegion::enclosing({}, true), region(0, 0, 0.2, 0.2));
    // Without the margin the span is the bare difference: 12 - 10 = 2 and 26 - 20 = 6, around the
    // midpoints 11 and 23.
    EXPECT_EQ(MapRegion::enclosing({{10, 20}, {12, 26}}, false), region(11, 23, 2, 6));
    // Pins on both sides of the 180th meridian are framed across the rest of the globe.
    EXPECT_DOUBLE_EQ(MapRegion::enclosing({{0, 179}, {0, -179}}, false).span.longitudeDelta, 358);
}

TEST(MapRegion, ContainsIncludesTheEdgesAndNothingPastThem) {
    // Covers latitudes 8 to 12 and longitudes 17 to 23. The smaller region below ends exactly at
    // latitude 12, so a shared edge counts as inside.
    const auto base = region(10, 20, 4, 6);
    EXPECT_TRUE(base.contains(base));
    EXPECT_TRUE(base.contains(region(11, 21, 2, 2)));
    // Each case moves or widens the region by a billionth of a degree, which puts at least one
    // edge outside. This shows that contains() allows no tolerance.
    const double tiny = 1e-9;
    for (const auto& other : {region(10 + tiny, 20, 4, 6), region(10 - tiny, 20, 4, 6), region(10, 20 + tiny, 4, 6),
                              region(10, 20 - tiny, 4, 6), region(10, 20, 4 + tiny, 6), region(10, 20, 4, 6 + tiny)})
        EXPECT_FALSE(base.contains(other));
    EXPECT_TRUE(region(0, 0, 0, 0).isEmpty());
    // A region is empty only when both spans are zero, yet a zero in either one already makes it
    // unshowable, as the next test checks.
    EXPECT_FALSE(region(0, 0, 0.1, 0).isEmpty());
    EXPECT_FALSE(region(0, 0, 1, 1) == region(0, 0, 1, 2));
}

TEST(MapRegion, ShowableNeedsFiniteNumbersAndSpansTheMapCanShow) {
    // Ordered comparisons with NaN are false, so a test for too large a value alone would let it
    // through. It is tried in the centre and in the span.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(region(0, 0, 1, 1).isShowable());
    EXPECT_TRUE(region(0, 0, 180, 360).isShowable());
    for (const auto& bad : {region(nan, 0, 1, 1), region(0, 0, nan, 1), region(0, 0, 1, 0), region(0, 0, 0, 1),
                            region(0, 0, 181, 1), region(0, 0, 1, 361), region(0, 0, -1, 1)})
        EXPECT_FALSE(bad.isShowable());
}

TEST(MapCamera, MercatorRoundTripsWithinItsLimit) {
    EXPECT_NEAR(WebMercator::maximumLatitude(), 85.0511, 1e-4);
    for (const double latitude : {-85.0, -45.5, 0.0, 12.25, 84.9})
        EXPECT_NEAR(WebMercator::latitude(WebMercator::y(latitude)), latitude, 1e-9);
    // World y runs from 0 in the north to 1 in the south. The projection goes to infinity at the
    // poles, so latitudes past the limit are held at the edge.
    EXPECT_NEAR(WebMercator::y(90), 0, 1e-12);
    EXPECT_NEAR(WebMercator::y(-90), 1, 1e-12);
    // Whole turns are added or removed: 190 - 360 = -170 and -540 + 360 = -180. The result -180 is
    // kept and not turned into 180.
    EXPECT_DOUBLE_EQ(WebMercator::wrappedLongitude(190), -170);
    EXPECT_DOUBLE_EQ(WebMercator::wrappedLongitude(-540), -180);
}

struct FitCase {
    double width, height;
    MapRegion asked;
};

// A region is shown whole and centred; the region read back is the one visible, which contains it.
TEST(MapCamera, AFittedRegionIsVisibleWholeAndCentred) {
    // The first three regions are tried in a wide and in a tall view, so that the limiting
    // direction can change while the region stays the same.
    const FitCase cases[] = {
        {800, 600, region(48.8583, 2.2945, 0.2, 0.2)}, {300, 600, region(48.8583, 2.2945, 0.2, 0.2)},
        {800, 600, region(10.5, 20, 1.4, 0.2)},        {300, 600, region(10.5, 20, 1.4, 0.2)},
        {800, 600, region(-33.9, 151.2, 3, 12)},       {300, 600, region(-33.9, 151.2, 3, 12)},
        {800, 600, region(60, -20, 30, 80)},           {300, 600, region(0, 0, 40, 10)},
    };
    for (const auto& c : cases) {
        MapCamera camera;
        camera.setViewSize({c.width, c.height});
        camera.setRegion(c.asked);
        const MapRegion shown = camera.region();
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.asked.center.latitude);
        EXPECT_NEAR(shown.center.latitude, c.asked.center.latitude, 1e-9);
        EXPECT_NEAR(shown.center.longitude, c.asked.center.longitude, 1e-9);
        EXPECT_TRUE(shown.contains(c.asked));
        // Tight in one direction: the aspect decides which.
        const bool tightAcross = std::abs(shown.span.longitudeDelta - c.asked.span.longitudeDelta) < 1e-6;
        // Mercator stretches away from the equator, so the half of a region nearer its pole is
        // taller. With the centre fixed, a northern region touches the top first and a southern
        // one the bottom, hence one touching edge is enough.
        const QPointF top = camera.point({c.asked.maxLatitude(), c.asked.center.longitude});
        const QPointF bottom = camera.point({c.asked.minLatitude(), c.asked.center.longitude});
        const bool tightDown = std::abs(top.y()) < 1e-6 || std::abs(bottom.y() - c.height) < 1e-6;
        EXPECT_TRUE(tightAcross || tightDown);
        // Setting what was read back shows the same again.
        MapCamera again;
        again.setViewSize({c.width, c.height});
        again.setRegion(shown);
        EXPECT_TRUE(again.region().contains(c.asked));
    }
}

TEST(MapCamera, SpansAndCentreAreClampedAndTheLongitudeWrapped) {
    MapCamera camera;
    camera.setViewSize({800, 600});
    // The longitude becomes 200 - 360 = -160, and both spans exceed what the world has. The height
    // of the view then takes in the whole world, about 170.1 degrees from limit to limit.
    camera.setRegion(region(0, 200, 400, 900));
    auto shown = camera.region();
    EXPECT_NEAR(shown.center.longitude, -160, 1e-9);
    EXPECT_LE(shown.span.longitudeDelta, 360);
    EXPECT_NEAR(shown.center.latitude, 0, 1e-9);
    EXPECT_NEAR(shown.span.latitudeDelta, 2 * WebMercator::maximumLatitude(), 1e-6) << "north to south fills the view";

    // Centring on 89 would show space beyond the northern limit, so the view is moved down until
    // its top lies on that limit.
    camera.setRegion(region(89, 0, 1, 1));
    EXPECT_NEAR(WebMercator::latitude(camera.visibleWorldRect().top()), WebMercator::maximumLatitude(), 1e-9);

    camera.setRegion(region(10, 10, 0, 0));
    EXPECT_DOUBLE_EQ(camera.worldSize(), MapCamera::maximumWorldSize()) << "no span: as close as the map goes";
}

TEST(MapCamera, ARegionAskedOfAnEmptyViewWaitsForItsSize) {
    MapCamera camera;
    // With no view size there is nothing to fit to, so the region is read back exactly as asked.
    // The fit is made once the size arrives.
    camera.setRegion(region(45, 7, 1, 1));
    EXPECT_EQ(camera.region(), region(45, 7, 1, 1));
    camera.setViewSize({300, 600});
    EXPECT_NEAR(camera.region().center.latitude, 45, 1e-9);
    EXPECT_TRUE(camera.region().contains(region(45, 7, 1, 1)));
}

TEST(MapCamera, ZoomKeepsTheAnchorAndPointsRoundTrip) {
    MapCamera camera;
    camera.setViewSize({800, 600});
    camera.setRegion(region(48.85, 2.35, 1, 1));
    // Lies away from the view's centre at (400, 300), so a zoom about the centre would fail the
    // check.
    const QPointF anchor(200, 150);
    const auto under = camera.coordinate(anchor);
    camera.zoom(2, anchor);
    const QPointF after = camera.point(under);
    EXPECT_NEAR(after.x(), anchor.x(), 1e-6);
    EXPECT_NEAR(after.y(), anchor.y(), 1e-6);
    // The offset moves the map's content: the place that was at (200, 150) ends at (300, 100).
    camera.pan({100, -50});
    EXPECT_NEAR(camera.point(under).x(), anchor.x() + 100, 1e-6);
    EXPECT_NEAR(camera.point(under).y(), anchor.y() - 50, 1e-6);
    EXPECT_GT(camera.metersPerPixel(), 0);
}

} // namespace
