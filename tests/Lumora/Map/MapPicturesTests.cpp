/*
 * Draws maps of several types into images and compares colours at known places, which the map
 * itself converts into pixels. The checks compare channels or places with one another instead of
 * naming exact colours, so a change of palette passes as long as land and water stay distinct. The
 * pin test looks at the map's list of placed annotations instead of at pixels. Each test also
 * writes screenshots.
 */
#include "Corvane/Kit/Sources/ValueModels/Location.hpp"
#include "Lumora/Map/DirectionMapAnnotation.hpp"
#include "Lumora/Map/MapView.hpp"
#include "Lumora/Map/PointMapAnnotation.hpp"
#include "Lumora/Support/BaseMapWait.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "MapFixtures.hpp"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using testsupport::RecordingDelegate;
using testsupport::TestAnnotation;

// The base map is awaited before the view exists, and animation is off so that the asked region is
// reached at once. The size is set before the region, because the region is fitted to the view's
// shape.
std::unique_ptr<MapView> worldMap(MapType type, const MapRegion& region, QSize size = {1280, 800}) {
    testsupport::waitForBaseMap();
    MapView::setAnimationDuration(std::chrono::milliseconds(0));
    auto map = std::make_unique<MapView>();
    map->resize(size);
    map->setMapType(type);
    map->show();
    map->setRegion(region);
    testsupport::pumpEvents();
    return map;
}

// Uses widget positions as pixel indices, so the picture must have one pixel per widget unit and
// the place must lie inside the view.
QColor at(const QImage& picture, const MapView& map, double latitude, double longitude) {
    return picture.pixelColor(map.point({latitude, longitude}).toPoint());
}

TEST(MapPictures, TheStandardMapShowsLandAndWater) {
    // Sixty degrees around longitude 10 reach from -20 to 40, so the sea point at longitude -15 is
    // still in the picture.
    const auto map = worldMap(MapType::standard, {{48, 10}, {40, 60}});
    const QImage picture = map->grab().toImage();
    const QColor land = at(picture, *map, 48.5, 10.5);   // Bavaria
    const QColor sea = at(picture, *map, 43.5, -5 - 10); // the Bay of Biscay, far out
    const QColor lake = at(picture, *map, 46.45, 6.55);  // Lake Geneva
    EXPECT_NE(land, sea);
    EXPECT_GT(land.red(), sea.red()) << "beige land, blue water";
    EXPECT_GT(sea.blue(), sea.red());
    EXPECT_GT(lake.blue(), lake.red()) << "lakes are water";
    testsupport::Screenshot::write(*map, "map-standard");

    const auto muted = worldMap(MapType::mutedStandard, {{48, 10}, {40, 60}});
    const QImage mutedPicture = muted->grab().toImage();
    // The gap between red and blue measures how strongly the land is coloured. With whole numbers,
    // the added 1 allows equality: a standard gap of 20 accepts a muted gap of up to 20.
    EXPECT_LT(std::abs(at(mutedPicture, *muted, 48.5, 10.5).red() - at(mutedPicture, *muted, 48.5, 10.5).blue()),
              std::abs(land.red() - land.blue()) + 1);
    testsupport::Screenshot::write(*muted, "map-muted");
}

TEST(MapPictures, TheSatelliteMapIsTheBlueMarbleReprojected) {
    const auto map = worldMap(MapType::satellite, {{20, 20}, {120, 200}});
    const QImage picture = map->grab().toImage();
    const QColor sahara = at(picture, *map, 23, 12);
    const QColor ocean = at(picture, *map, 0, -30);
    EXPECT_GT(sahara.red(), sahara.blue()) << "sand";
    EXPECT_GT(ocean.blue(), ocean.red()) << "deep water";
    testsupport::Screenshot::write(*map, "map-satellite");

    // The hybrid map is drawn and written out without a check of its colours.
    const auto hybrid = worldMap(MapType::hybrid, {{48, 10}, {20, 30}});
    testsupport::Screenshot::write(*hybrid, "map-hybrid");
}

TEST(MapPictures, PinsAndTheirTitles) {
    // The region reaches from latitude 48.8166 to 48.8966 and from longitude 2.2922 to 2.3722, so
    // each pin below lies inside it, the westernmost at 2.2945 just barely.
    const auto map = worldMap(MapType::standard, {{48.8566, 2.3322}, {0.08, 0.08}});
    auto delegate = std::make_shared<RecordingDelegate>();
    const auto direction = std::make_shared<DirectionMapAnnotation>([] {
        Location place(48.8583, 2.2945);
        place.direction = 135;
        return place;
    }());
    // The direction annotation is recognised by its address and gets its own picture. Of the
    // titled ones, the first two get blue markers of high priority and IMG_0003.jpg a grey one of
    // low priority; an untitled one gets nullopt.
    delegate->views = [&](const MapAnnotation& annotation) -> std::optional<MapAnnotationView> {
        if (&annotation == direction.get())
            return MapAnnotationView::picture(DirectionMapAnnotation::defaultIdentifier,
                                              direction->pinRenderer().nsImage().value_or(QImage()));
        if (!annotation.title())
            return std::nullopt;
        const bool selected = annotation.title() && *annotation.title() != "IMG_0003.jpg";
        return MapAnnotationView::marker("TitledMapAnnotation", selected ? QColor(10, 110, 230) : QColor(150, 150, 150),
                                         selected ? MapAnnotationView::priorityHigh : MapAnnotationView::priorityLow,
                                         MapAnnotationView::TitleVisibility::adaptive);
    };
    // The delegate is in place before the annotations arrive, so that it can be asked for their
    // views.
    map->setDelegate(delegate);
    map->addAnnotations({TestAnnotation::at(48.8606, 2.3376, "IMG_0001.jpg"),
                         TestAnnotation::at(48.8530, 2.3499, "IMG_0002.jpg"),
                         TestAnnotation::at(48.8867, 2.3431, "IMG_0003.jpg"), direction});
    platform::GeoLocation place;
    place.coordinate = {48.8352, 2.3200};
    map->addAnnotation(std::make_shared<PointMapAnnotation>(place));
    // The low-priority marker must be shown too, so no pin here may be hidden in favour of
    // another.
    for (const auto& item : map->placedAnnotations())
        EXPECT_TRUE(item.shown) << item.annotation->title().value_or("untitled") << " " << item.frame.x() << ","
                                << item.frame.y();
    testsupport::Screenshot::write(*map, "map-pins");
}

} // namespace
