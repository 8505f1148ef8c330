/*
 * Checks the arithmetic that turns a drawing's context size into whole output pixels, and the
 * limits past which a context or a picture is refused, by plain calls that touch no files.
 */
#include "Glimmer/Program/OutputSize.hpp"
#include "Glimmer/QuickLook/DrawingLimits.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(OutputSize, AThumbnailFitsTheAskedSquareKeepsItsAspectAndIsNeverEnlarged) {
    struct Case {
        QSizeF context;
        int size;
        QSize pixels;
    };
    // 750 × 500 in 128 gives a height of 85.33, rounded to 85. 8000 × 2 in 256 gives 0.064, lifted
    // to 1 so that no side comes out empty.
    const Case cases[] = {
        {{750, 500}, 128, {128, 85}},      {{500, 750}, 128, {85, 128}}, {{750, 500}, 1024, {750, 500}},
        {{75.125, 50.125}, 256, {75, 50}}, {{80, 60}, 80, {80, 60}},     {{8000, 2}, 256, {256, 1}},
        {{0.25, 0.25}, 256, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.context.width() << "x" << c.context.height() << " in " << c.size);
        EXPECT_EQ(thumbnailPixelSize(c.context, c.size), c.pixels);
    }
    EXPECT_EQ(previewPixelSize({150.25, 100.75}), QSize(150, 101));
}

TEST(OutputSize, ContextsAndPicturesBeyondTheCapsAreRefused) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(DrawingLimits::acceptsContext({32768, 32768}));
    for (const QSizeF context : {QSizeF(65536, 32768), QSizeF(0, 10), QSizeF(10, -1), QSizeF(infinity, 1),
                                 QSizeF(std::numeric_limits<double>::quiet_NaN(), 1)})
        EXPECT_FALSE(DrawingLimits::acceptsContext(context)) << context.width() << "x" << context.height();
    // 8192 × 8192 still passes and one row more does not, which pins the cap to the row.
    EXPECT_TRUE(DrawingLimits::acceptsPicture({8192, 8192}));
    EXPECT_FALSE(DrawingLimits::acceptsPicture({8192, 8193}));
    EXPECT_FALSE(DrawingLimits::acceptsPicture({0, 8}));
}

} // namespace
