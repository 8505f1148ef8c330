/*
 * Drives a real MapView widget and checks which markers show when they overlap, what clicks,
 * drags, the wheel and keys do, and when a title is drawn. Apart from the plain geometry check,
 * the tests start from shownMap() and install a RecordingDelegate: its `views` callback picks the
 * look of an annotation and its `selections` list records the clicks. Pixel positions come from
 * point(), which depends on the region shown, so they have to be asked for again once the map has
 * moved. placedAnnotations() is the window on the layout: it tells for an annotation whether it is
 * shown and where its title goes.
 */
#include "Lumora/Map/MapView.hpp"
#include "Lumora/Support/Pump.hpp"
#include "MapFixtures.hpp"

#include <gtest/gtest.h>

#include <QTest>

#include <stdexcept>

namespace {

using testsupport::RecordingDelegate;
using testsupport::TestAnnotation;

// A shown map of the size around Paris, with no animation.
std::unique_ptr<MapView> shownMap(QSize size = {800, 600}) {
    // The duration belongs to the class and not to one map, so it stays zero for maps made later
    // in the same process. Region changes can then be checked at once, without waiting for an
    // animation.
    MapView::setAnimationDuration(std::chrono::milliseconds(0));
    auto map = std::make_unique<MapView>();
    map->resize(size);
    map->show();
    map->setRegion({{48.8566, 2.3522}, {0.5, 0.5}});
    // Lets the pending show and resize events through before a test asks for pixel positions.
    testsupport::pumpEvents();
    return map;
}

// Colour, title and title visibility are fixed, so priority is the one thing that differs between
// two markers made here.
MapAnnotationView marker(float priority) {
    return MapAnnotationView::marker("Test", Qt::blue, priority, MapAnnotationView::TitleVisibility::adaptive);
}

// Looks an annotation up by address, so two at the same coordinate stay apart. The result points
// into `placed`, which must outlive it; an annotation that is absent throws and so fails the test.
const PlacedAnnotation& placedOf(const std::vector<PlacedAnnotation>& placed, const MapAnnotation& annotation) {
    for (const auto& item : placed)
        if (item.annotation.get() == &annotation)
            return item;
    throw std::logic_error("not on the map");
}

bool isShown(const MapView& map, const MapAnnotation& annotation) {
    // The flag is copied out within this one expression, so no reference into the list is left
    // behind.
    return placedOf(map.placedAnnotations(), annotation).shown;
}

// The point on a marker's balloon, above its tip.
QPoint onBalloon(const MapView& map, const MapAnnotation& annotation) {
    // Widget y grows downwards, so taking 20 away moves up from the tip. toPoint() then rounds to
    // the whole pixel a mouse event needs.
    return (map.point(annotation.coordinate()) - QPointF(0, 20)).toPoint();
}

TEST(MapView, TheControlsCornerIsTheTopRight90By45) {
    const QSizeF size(800, 600);
    // On a width of 800 the corner starts at x = 800 - 90 = 710 and ends at y = 45, both included;
    // 709 and 46 are the first values outside.
    EXPECT_TRUE(MapView::isInControlsCorner(size, {710, 0}));
    EXPECT_TRUE(MapView::isInControlsCorner(size, {799, 45}));
    EXPECT_FALSE(MapView::isInControlsCorner(size, {709, 10}));
    EXPECT_FALSE(MapView::isInControlsCorner(size, {790, 46}));
    EXPECT_FALSE(MapView::isInControlsCorner(size, {790, 590}));
}

TEST(MapView, AMarkerOverlappingOneOfHigherPriorityHides) {
    const auto map = shownMap();
    auto delegate = std::make_shared<RecordingDelegate>();
    const auto high = TestAnnotation::at(48.8566, 2.3522);
    // At half a degree over 800 pixels, a pixel is 0.000625 degrees of longitude or more. The
    // 0.0020 degrees between `low` and `equal` are then some three pixels at most, so these three
    // markers lie on top of each other while `far` stands clear.
    const auto low = TestAnnotation::at(48.8570, 2.3530);
    const auto equal = TestAnnotation::at(48.8568, 2.3510);
    const auto far = TestAnnotation::at(48.70, 2.10);
    // The annotations are told apart by address. They are captured by reference and must live as
    // long as the map can ask for views.
    delegate->views = [&](const MapAnnotation& a) {
        return marker(&a == low.get() || &a == far.get() ? MapAnnotationView::priorityLow
                                                         : MapAnnotationView::priorityHigh);
    };
    map->setDelegate(delegate);
    // `low` is added ahead of `high`, so it is the priority and not the order of adding that hides
    // it.
    map->addAnnotations({low, high, equal, far});
    EXPECT_TRUE(isShown(*map, *high));
    EXPECT_TRUE(isShown(*map, *equal)) << "equal priorities both show";
    EXPECT_FALSE(isShown(*map, *low));
    EXPECT_TRUE(isShown(*map, *far));
    // Another marker covers this pixel and may well take the click, so the check is that `low`
    // does not, rather than that nothing does.
    EXPECT_NE(map->annotationAt(onBalloon(*map, *low)), low) << "a hidden marker takes no click";

    // Zoomed in far enough, they no longer overlap.
    map->setRegion({{48.8568, 2.3522}, {0.002, 0.002}});
    // `low` and `high` are 0.0008 degrees of longitude apart, which is now two fifths of the 0.002
    // asked for.
    EXPECT_TRUE(isShown(*map, *low));
}

TEST(MapView, ClicksHitTheDrawnAnnotationWithTheirModifiers) {
    const auto map = shownMap();
    auto delegate = std::make_shared<RecordingDelegate>();
    map->setDelegate(delegate);
    const auto paris = TestAnnotation::at(48.8566, 2.3522, "Paris");
    const auto versailles = TestAnnotation::at(48.8049, 2.1204, "Versailles");
    map->addAnnotations({paris, versailles});
    EXPECT_EQ(map->viewFor(*paris)->kind, MapAnnotationView::Kind::marker) << "the default view";

    QTest::mouseClick(map.get(), Qt::LeftButton, Qt::NoModifier, onBalloon(*map, *paris));
    QTest::mouseClick(map.get(), Qt::LeftButton, Qt::ControlModifier, onBalloon(*map, *versailles));
    // An assertion that stops the test, since the lines below index both entries.
    ASSERT_EQ(delegate->selections.size(), 2u);
    EXPECT_EQ(delegate->selections[0].annotation, paris);
    EXPECT_EQ(delegate->selections[0].modifiers, Qt::NoModifier);
    EXPECT_EQ(delegate->selections[1].annotation, versailles);
    EXPECT_EQ(delegate->selections[1].modifiers, Qt::ControlModifier);
    // The map itself replaces the selection even with Ctrl held; it only passes the modifier on,
    // and the delegate decides whether that means adding.
    EXPECT_EQ(map->selectedAnnotations(), (std::vector<std::shared_ptr<MapAnnotation>>{versailles}));

    // A click on empty map deselects and tells nobody.
    QTest::mouseClick(map.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 550));
    EXPECT_TRUE(map->selectedAnnotations().empty());
    EXPECT_EQ(delegate->selections.size(), 2u);
    EXPECT_FALSE(map->annotationAt(QPointF(50, 550)));

    map->removeAnnotation(paris);
    EXPECT_FALSE(map->annotationAt(onBalloon(*map, *paris)));
}

TEST(MapView, AnImageViewIsHitOnItsDrawnPixelsOnly) {
    const auto map = shownMap();
    auto delegate = std::make_shared<RecordingDelegate>();
    QImage ring(40, 40, QImage::Format_ARGB32);
    // A QImage made from a size has undefined pixels, so it has to be cleared before the opaque
    // square is drawn. The square covers pixels 15 to 24 both ways, around the middle of the 40 by
    // 40 image.
    ring.fill(Qt::transparent);
    for (int x = 15; x < 25; ++x)
        for (int y = 15; y < 25; ++y)
            ring.setPixelColor(x, y, Qt::red);
    delegate->views = [&](const MapAnnotation&) { return MapAnnotationView::picture("Image", ring); };
    map->setDelegate(delegate);
    const auto place = TestAnnotation::at(48.8566, 2.3522);
    map->addAnnotation(place);
    const QPointF center = map->point(place->coordinate());
    EXPECT_EQ(map->annotationAt(center), place) << "the hot spot is the image's centre";
    // The centre is pixel (20, 20), so this is (35, 35): within the image's frame but outside the
    // red square.
    EXPECT_FALSE(map->annotationAt(center + QPointF(15, 15))) << "a transparent corner of the image";
}

TEST(MapView, DragsPanAndTheWheelZoomsAboutThePointer) {
    const auto map = shownMap();
    auto delegate = std::make_shared<RecordingDelegate>();
    map->setDelegate(delegate);
    const auto paris = TestAnnotation::at(48.8566, 2.3522);
    map->addAnnotation(paris);
    const QPoint start = onBalloon(*map, *paris);
    // The coordinate under the pointer at the press is kept, to see afterwards that the drag
    // carried it along.
    const auto under = map->coordinate(start);
    QTest::mousePress(map.get(), Qt::LeftButton, Qt::NoModifier, start);
    // Both moves are given from the start. A map that added them up would end at (150, 50) instead
    // of (120, 40) and fail below.
    QTest::mouseMove(map.get(), start + QPoint(30, 10));
    QTest::mouseMove(map.get(), start + QPoint(120, 40));
    QTest::mouseRelease(map.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(120, 40));
    EXPECT_TRUE(delegate->selections.empty()) << "a drag is no click";
    const QPointF moved = map->point(under);
    EXPECT_NEAR(moved.x(), start.x() + 120, 1);
    EXPECT_NEAR(moved.y(), start.y() + 40, 1);

    const double before = map->region().span.longitudeDelta;
    const QPointF pointer(200, 200);
    const auto atPointer = map->coordinate(pointer);
    // An angle delta of 240 is two notches of 120, and together they halve the span.
    QWheelEvent wheel(pointer, map->mapToGlobal(pointer), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(map.get(), &wheel);
    EXPECT_NEAR(map->region().span.longitudeDelta, before / 2, before * 1e-6);
    // The place under the pointer keeps its pixel, which a zoom about the map's centre would not
    // give at (200, 200).
    EXPECT_NEAR(map->point(atPointer).x(), pointer.x(), 1e-6);
    // One press of the key zooms out by the factor of two that the wheel zoomed in, so the span is
    // back at `before`.
    QTest::keyClick(map.get(), Qt::Key_Minus);
    EXPECT_NEAR(map->region().span.longitudeDelta, before, before * 1e-6);
}

TEST(MapView, AdaptiveTitlesGiveWayToOtherMarkers) {
    const auto map = shownMap();
    auto delegate = std::make_shared<RecordingDelegate>();
    const auto hidden = TestAnnotation::at(48.9, 2.4, "Hidden title");
    delegate->views = [&](const MapAnnotation& a) {
        // Equal priorities keep the markers from hiding one another, which leaves the titles as
        // the only thing that can give way.
        auto view = marker(MapAnnotationView::priorityHigh);
        if (&a == hidden.get())
            view.titleVisibility = MapAnnotationView::TitleVisibility::hidden;
        return view;
    };
    map->setDelegate(delegate);
    const auto alone = TestAnnotation::at(48.8566, 2.3522, "Alone");
    const auto top = TestAnnotation::at(48.75, 2.2, "Above");
    map->addAnnotations({alone, hidden, top});
    // A marker just below the last one's title point covers that title.
    const QPointF below = map->point(top->coordinate()) + QPointF(0, 45);
    // The point 45 pixels below the tip is turned back into a coordinate, so the overlap holds
    // whatever scale the map chose.
    const auto covering = TestAnnotation::at(map->coordinate(below).latitude, map->coordinate(below).longitude);
    map->addAnnotation(covering);
    // One list is kept for all the checks, because placedOf() returns references into it.
    const auto placed = map->placedAnnotations();
    EXPECT_TRUE(placedOf(placed, *alone).titleFrame);
    EXPECT_FALSE(placedOf(placed, *hidden).titleFrame);
    EXPECT_FALSE(placedOf(placed, *top).titleFrame) << "another marker sits where the title would go";
    EXPECT_EQ(placedOf(placed, *alone).title, "Alone");
}

} // namespace
