/*
 * Checks the eight EXIF orientations and their renamed twins: raw values, conversions, and the
 * mirroring and turning operations. The operations are first tested against each other by
 * algebraic laws and then against 2×2 matrices that model what each value does to the stored
 * image.
 */
#include "Corvane/Kit/Sources/ValueModels/RenamedExifOrientation.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

// A transform of the plane as a 2×2 matrix (x to the right, y up), row by row.
using Transform = std::array<int, 4>;

// The product a * b applies b first and then a, as usual for matrices acting on column vectors.
Transform operator*(const Transform& a, const Transform& b) {
    return {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
            a[2] * b[1] + a[3] * b[3]};
}

const Transform mirrorLeftRight{-1, 0, 0, 1};
const Transform mirrorTopBottom{1, 0, 0, -1};
// The point (x, y) goes to (y, -x), so the top (0, 1) lands on the right at (1, 0), which is a
// clockwise turn.
const Transform quarterClockwise{0, 1, -1, 0};
const Transform quarterCounterClockwise{0, -1, 1, 0};

// What EXIF says each value does to the stored image to show it upright: the mirror first, then the turn.
const std::map<ExifOrientation, Transform>& displayTransforms() {
    // A turn of 270 degrees clockwise is a quarter turn counterclockwise, and the mirror stands on
    // the right because it comes first. For mirrorHorizontalAndRotate270CW this gives {0, -1, -1,
    // 0}.
    static const std::map<ExifOrientation, Transform> transforms{
        {ExifOrientation::horizontal, {1, 0, 0, 1}},
        {ExifOrientation::mirrorHorizontal, mirrorLeftRight},
        {ExifOrientation::rotate180, quarterClockwise * quarterClockwise},
        {ExifOrientation::mirrorVertical, mirrorTopBottom},
        {ExifOrientation::mirrorHorizontalAndRotate270CW, quarterCounterClockwise * mirrorLeftRight},
        {ExifOrientation::rotate90CW, quarterClockwise},
        {ExifOrientation::mirrorHorizontalAndRotate90CW, quarterClockwise * mirrorLeftRight},
        {ExifOrientation::rotate270CW, quarterCounterClockwise},
    };
    return transforms;
}

} // namespace

TEST(ExifOrientation, RawValues) {
    for (long long raw : {0LL, -1LL, 9LL})
        EXPECT_EQ(ExifOrientationFromRaw(raw), std::nullopt);
    EXPECT_EQ(ExifOrientationFromRaw(1), ExifOrientation::horizontal);
    EXPECT_EQ(ExifOrientationFromRaw(8), ExifOrientation::rotate270CW);
    EXPECT_EQ(RenamedExifOrientationFromRaw(8), RenamedExifOrientation::right);
    EXPECT_EQ(rawValue(RenamedExifOrientation::left), 6);
    // Both lists run in raw order from 1 to 8, so the value at index i is i + 1.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(rawValue(ExifOrientationAllCases()[static_cast<size_t>(i)]), i + 1);
        EXPECT_EQ(rawValue(RenamedExifOrientationAllCases()[static_cast<size_t>(i)]), i + 1);
    }
}

TEST(ExifOrientation, TransformsComposeLikeTheirGeometry) {
    for (const auto o : ExifOrientationAllCases()) {
        EXPECT_EQ(horizontalMirrored(horizontalMirrored(o)), o);
        EXPECT_EQ(verticalMirrored(verticalMirrored(o)), o);
        EXPECT_EQ(leftRotated(leftRotated(leftRotated(leftRotated(o)))), o);
        EXPECT_EQ(rightRotated(leftRotated(o)), o);
        EXPECT_EQ(leftRotated(rightRotated(o)), o);
        // Mirroring along both axes equals a half turn in either order, and so do two turns to
        // either side.
        const auto halfTurn = leftRotated(leftRotated(o));
        EXPECT_EQ(verticalMirrored(horizontalMirrored(o)), halfTurn);
        EXPECT_EQ(horizontalMirrored(verticalMirrored(o)), halfTurn);
        EXPECT_EQ(rightRotated(rightRotated(o)), halfTurn);
        EXPECT_EQ(exifOrientation(renamed(o)), o);
        // Renaming and changing can be done in either order, which keeps the operations of the two
        // enums in step.
        EXPECT_EQ(renamed(leftRotated(o)), leftRotated(renamed(o)));
        EXPECT_EQ(renamed(verticalMirrored(o)), verticalMirrored(renamed(o)));
    }
    EXPECT_EQ(leftRotated(leftRotated(ExifOrientation::mirrorHorizontalAndRotate270CW)),
              ExifOrientation::mirrorHorizontalAndRotate90CW);
    EXPECT_EQ(leftRotated(leftRotated(ExifOrientation::rotate90CW)), ExifOrientation::rotate270CW);
    // The renamed left has the raw value 6, the same as rotate90CW, so one turn to the left brings
    // the image upright.
    EXPECT_EQ(leftRotated(RenamedExifOrientation::left), RenamedExifOrientation::up);
    EXPECT_EQ(exifOrientation(RenamedExifOrientation::left), ExifOrientation::rotate90CW);
    EXPECT_EQ(renamed(ExifOrientation::rotate90CW), RenamedExifOrientation::left);
}

TEST(ExifOrientation, EachChangeActsOnTheShownImageAsExifDefinesTheValues) {
    // The operations are overloaded for both enums; the pointer type in the pair selects the
    // overloads for ExifOrientation.
    const std::pair<ExifOrientation (*)(ExifOrientation), Transform> changes[] = {
        {horizontalMirrored, mirrorLeftRight},
        {verticalMirrored, mirrorTopBottom},
        {leftRotated, quarterCounterClockwise},
        {rightRotated, quarterClockwise},
    };
    for (const auto& [change, transform] : changes)
        for (const auto o : ExifOrientationAllCases()) {
            SCOPED_TRACE(rawValue(o));
            // The change acts on the image as shown, so its matrix stands on the left, after the
            // display transform. For rotate90CW turned left, counterclockwise times clockwise
            // gives the identity, which is horizontal.
            EXPECT_EQ(displayTransforms().at(change(o)), transform * displayTransforms().at(o));
        }
}
