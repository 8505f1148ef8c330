/*
 * Checks the picture and the values of map pins. A renderer paints a centre dot and, when it has a
 * direction, a wedge pointing that way; the tests sample single pixels instead of comparing whole
 * images. pixelToward() turns a direction and a distance into a pixel, and isGrey() judges the
 * wedge's fill. The last test follows a location into its annotation, and from there into the
 * renderer the annotation sets up.
 */
#include "Corvane/Kit/Sources/ValueModels/Location.hpp"
#include "Lumora/Map/DirectionMapAnnotation.hpp"
#include "Lumora/Map/DirectionPinRenderer.hpp"
#include "Lumora/Map/PointMapAnnotation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The pixel `distance` from the centre of the image towards a compass direction (0 up, 90 right).
QColor pixelToward(const QImage& image, double direction, double distance) {
    // Sine gives x and the negated cosine gives y, since 0 points up while image rows count
    // downwards. In a 320 px image, direction 90 at distance 100 is the pixel (260, 160).
    const double radians = direction * std::numbers::pi / 180;
    const double x = image.width() / 2.0 + std::sin(radians) * distance;
    const double y = image.height() / 2.0 - std::cos(radians) * distance;
    return image.pixelColor(int(std::floor(x)), int(std::floor(y)));
}

bool isGrey(const QColor& color) {
    // The alpha test is needed because a clear pixel has equal channels and would otherwise pass
    // for grey.
    return color.alpha() > 40 && std::abs(color.red() - color.green()) < 12 &&
           std::abs(color.green() - color.blue()) < 12;
}

TEST(DirectionPin, TheWedgeOpensTowardsTheDirection) {
    for (const double direction : {0.0, 90.0, 180.0, 270.0}) {
        DirectionPinRenderer renderer;
        renderer.direction = direction;
        const auto image = renderer.nsImage();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), QSize(320, 320));
        SCOPED_TRACE(direction);
        // 100 px out, a little off the heading line: inside the wedge, grey; the opposite side is clear.
        EXPECT_TRUE(isGrey(pixelToward(*image, direction + 8, 100)))
            << pixelToward(*image, direction + 8, 100).name().toStdString();
        // A span of 36° reaches 18° to either side, which leaves the sample at 8° inside and the
        // one at 90° outside.
        EXPECT_TRUE(isGrey(pixelToward(*image, direction, 100)));
        EXPECT_EQ(pixelToward(*image, direction + 180, 100).alpha(), 0);
        EXPECT_EQ(pixelToward(*image, direction + 90, 100).alpha(), 0) << "the wedge spans 36 degrees only";
        // Its outline, in the pin's colour, at 0.4 × edge.
        const QColor rim = pixelToward(*image, direction, 127.5);
        // The radius is 0.4 × 320 = 128, so 127.5 lies on the outline and 132 is already past it.
        EXPECT_GT(rim.red(), 150);
        EXPECT_LT(rim.green(), 120);
        EXPECT_EQ(pixelToward(*image, direction, 132).alpha(), 0);
    }
}

TEST(DirectionPin, WithoutADirectionOnlyTheDotsAreDrawn) {
    const auto image = DirectionPinRenderer{}.nsImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelColor(160, 160), DirectionPinRenderer::red());
    // The middle of this pixel is 5.5 px above the centre: past the dot's radius of 5, within the
    // disc's 7.
    EXPECT_EQ(image->pixelColor(160, 160 - 6), QColor(Qt::white)) << "the white disc of 14 around the dot of 10";
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            // Distances are taken from pixel middles, hence the 0.5. The limit of 8 leaves one
            // pixel beyond the disc's radius for smoothed edges.
            if (std::hypot(x + 0.5 - 160, y + 0.5 - 160) > 8) {
                ASSERT_EQ(qAlpha(image->pixel(x, y)), 0) << x << "," << y;
            }
        }
    }
}

TEST(DirectionPin, TheSideIsTheEdgeTruncatedAndTheWedgeTheEdgeItself) {
    DirectionPinRenderer renderer;
    renderer.edge = 100.75;
    renderer.direction = 90;
    const auto image = renderer.nsImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(100, 100));
    EXPECT_GT(pixelToward(*image, 90, 39).alpha(), 0) << "0.4 × 100.75 = 40.3 px";
    EXPECT_EQ(pixelToward(*image, 90, 43).alpha(), 0);
    // Edges that cannot make an image give none: 0.5 truncates to a side of 0, and 1e300 is far
    // beyond what an image can hold.
    for (const double edge :
         {0.5, 0.0, -3.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
        renderer.edge = edge;
        EXPECT_FALSE(renderer.nsImage()) << edge;
    }
}

TEST(DirectionPin, AnnotationsKeepTheirPlaceAndDirection) {
    Location pointed(48.8583, 2.2945);
    pointed.direction = 135;
    const DirectionMapAnnotation withDirection(pointed);
    EXPECT_EQ(withDirection.coordinate(), (platform::LocationCoordinate2D{48.8583, 2.2945}));
    EXPECT_EQ(withDirection.direction(), 135);
    const auto renderer = withDirection.pinRenderer();
    EXPECT_EQ(renderer.edge, 320);
    EXPECT_EQ(renderer.direction, 135);
    EXPECT_EQ(renderer.color, DirectionPinRenderer::red());
    EXPECT_FALSE(withDirection.title());

    // A missing direction stays unset all the way to the renderer, which then draws the dots
    // alone.
    const DirectionMapAnnotation without(Location(1, 2));
    EXPECT_FALSE(without.direction());
    EXPECT_FALSE(without.pinRenderer().direction);

    platform::GeoLocation place;
    place.coordinate = {-33.86, 151.21};
    PointMapAnnotation point(place);
    EXPECT_EQ(point.coordinate(), place.coordinate);
    // Moving the annotation leaves its location as it was given, so the two may differ from here
    // on.
    point.setCoordinate({1, 1});
    EXPECT_EQ(point.location()->coordinate, place.coordinate);
    EXPECT_FALSE(point.subtitle());
}

} // namespace
