#pragma once

#include <array>
#include <optional>

enum class RenamedExifOrientation;

/// The eight values of the EXIF Orientation tag, named after the transform that displays the stored image upright.
enum class ExifOrientation {
    horizontal = 1,
    mirrorHorizontal = 2,
    rotate180 = 3,
    mirrorVertical = 4,
    mirrorHorizontalAndRotate270CW = 5,
    rotate90CW = 6,
    mirrorHorizontalAndRotate90CW = 7,
    rotate270CW = 8,
};

int rawValue(ExifOrientation orientation);
/// The case of 1 to 8; none for any other integer.
std::optional<ExifOrientation> ExifOrientationFromRaw(long long raw);
const std::array<ExifOrientation, 8>& ExifOrientationAllCases();

/// The orientation after the displayed image is mirrored left to right, mirrored top to bottom, turned a quarter
/// counter-clockwise, or turned a quarter clockwise.
ExifOrientation horizontalMirrored(ExifOrientation orientation);
ExifOrientation verticalMirrored(ExifOrientation orientation);
ExifOrientation leftRotated(ExifOrientation orientation);
ExifOrientation rightRotated(ExifOrientation orientation);

RenamedExifOrientation renamed(ExifOrientation orientation);
ExifOrientation exifOrientation(RenamedExifOrientation renamed);
