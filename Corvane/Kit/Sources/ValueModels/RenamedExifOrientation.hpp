#pragma once

#include "Corvane/Kit/Sources/ValueModels/ExifOrientation.hpp"

/// The EXIF orientations named up, down, left and right, plain or mirrored; paired with ExifOrientation by raw value.
enum class RenamedExifOrientation {
    up = 1,
    upMirrored = 2,
    down = 3,
    downMirrored = 4,
    leftMirrored = 5,
    left = 6,
    rightMirrored = 7,
    right = 8,
};

int rawValue(RenamedExifOrientation orientation);
std::optional<RenamedExifOrientation> RenamedExifOrientationFromRaw(long long raw);
const std::array<RenamedExifOrientation, 8>& RenamedExifOrientationAllCases();

RenamedExifOrientation horizontalMirrored(RenamedExifOrientation orientation);
RenamedExifOrientation verticalMirrored(RenamedExifOrientation orientation);
RenamedExifOrientation leftRotated(RenamedExifOrientation orientation);
RenamedExifOrientation rightRotated(RenamedExifOrientation orientation);
