/*
 * Works out the EXIF orientation that results from mirroring or turning the displayed image, by
 * table lookup and without touching pixels. The four operations go through one helper that maps a
 * raw value of 1 to 8 to another. Left and right turns undo each other, and each mirror undoes
 * itself.
 */
#include "Corvane/Kit/Sources/ValueModels/ExifOrientation.hpp"

#include "Corvane/Kit/Sources/ValueModels/RenamedExifOrientation.hpp"

namespace {

// Indexed by raw value - 1: the raw value after the change.
constexpr std::array<int, 8> horizontalMirrors{2, 1, 4, 3, 6, 5, 8, 7};
constexpr std::array<int, 8> verticalMirrors{4, 3, 2, 1, 8, 7, 6, 5};
// Turning raw 1 left gives 8, and turning 8 right gives 1 again; four turns the same way lead back
// to the start.
constexpr std::array<int, 8> leftRotations{8, 5, 6, 7, 4, 1, 2, 3};
constexpr std::array<int, 8> rightRotations{6, 7, 8, 5, 2, 3, 4, 1};

// Subtracts 1 because raw values start at 1 and the table at 0, so the orientation must be one of
// the eight cases.
ExifOrientation through(const std::array<int, 8>& table, ExifOrientation o) {
    return static_cast<ExifOrientation>(table[static_cast<size_t>(rawValue(o) - 1)]);
}

} // namespace

int rawValue(ExifOrientation orientation) {
    return static_cast<int>(orientation);
}

std::optional<ExifOrientation> ExifOrientationFromRaw(long long raw) {
    if (raw < 1 || raw > 8)
        return std::nullopt;
    return static_cast<ExifOrientation>(raw);
}

const std::array<ExifOrientation, 8>& ExifOrientationAllCases() {
    static const std::array<ExifOrientation, 8> cases{
        ExifOrientation::horizontal,
        ExifOrientation::mirrorHorizontal,
        ExifOrientation::rotate180,
        ExifOrientation::mirrorVertical,
        ExifOrientation::mirrorHorizontalAndRotate270CW,
        ExifOrientation::rotate90CW,
        ExifOrientation::mirrorHorizontalAndRotate90CW,
        ExifOrientation::rotate270CW,
    };
    return cases;
}

ExifOrientation horizontalMirrored(ExifOrientation o) {
    return through(horizontalMirrors, o);
}
ExifOrientation verticalMirrored(ExifOrientation o) {
    return through(verticalMirrors, o);
}
ExifOrientation leftRotated(ExifOrientation o) {
    return through(leftRotations, o);
}
ExifOrientation rightRotated(ExifOrientation o) {
    return through(rightRotations, o);
}

// Carries the number over unchanged, so both enums must give the same number to the same
// transform.
RenamedExifOrientation renamed(ExifOrientation o) {
    return static_cast<RenamedExifOrientation>(rawValue(o));
}
ExifOrientation exifOrientation(RenamedExifOrientation r) {
    return static_cast<ExifOrientation>(rawValue(r));
}
