#include "Corvane/Kit/Sources/ValueModels/RenamedExifOrientation.hpp"

#include <gtest/gtest.h>

TEST(ExifOrientation, RawValues) {
    for (long long raw : {0LL, -1LL, 9LL})
        EXPECT_EQ(ExifOrientationFromRaw(raw), std::nullopt);
    EXPECT_EQ(ExifOrientationFromRaw(1), ExifOrientation::horizontal);
    EXPECT_EQ(ExifOrientationFromRaw(8), ExifOrientation::rotate270CW);
    EXPECT_EQ(RenamedExifOrientationFromRaw(8), RenamedExifOrientation::right);
    EXPECT_EQ(rawValue(RenamedExifOrientation::left), 6);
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
        const auto halfTurn = leftRotated(leftRotated(o));
        EXPECT_EQ(verticalMirrored(horizontalMirrored(o)), halfTurn);
        EXPECT_EQ(horizontalMirrored(verticalMirrored(o)), halfTurn);
        EXPECT_EQ(rightRotated(rightRotated(o)), halfTurn);
        EXPECT_EQ(exifOrientation(renamed(o)), o);
        EXPECT_EQ(renamed(leftRotated(o)), leftRotated(renamed(o)));
        EXPECT_EQ(renamed(verticalMirrored(o)), verticalMirrored(renamed(o)));
    }
    EXPECT_EQ(leftRotated(leftRotated(ExifOrientation::mirrorHorizontalAndRotate270CW)),
              ExifOrientation::mirrorHorizontalAndRotate90CW);
    EXPECT_EQ(leftRotated(leftRotated(ExifOrientation::rotate90CW)), ExifOrientation::rotate270CW);
    EXPECT_EQ(leftRotated(RenamedExifOrientation::left), RenamedExifOrientation::up);
    EXPECT_EQ(exifOrientation(RenamedExifOrientation::left), ExifOrientation::rotate90CW);
    EXPECT_EQ(renamed(ExifOrientation::rotate90CW), RenamedExifOrientation::left);
}
