/*
 * Gives the renamed orientations the same operations as ExifOrientation without any tables of its
 * own: each value is converted to its counterpart, handled there and converted back.
 */
#include "Corvane/Kit/Sources/ValueModels/RenamedExifOrientation.hpp"

#include <algorithm>

int rawValue(RenamedExifOrientation orientation) {
    return static_cast<int>(orientation);
}

std::optional<RenamedExifOrientation> RenamedExifOrientationFromRaw(long long raw) {
    const auto orientation = ExifOrientationFromRaw(raw);
    return orientation ? std::optional(renamed(*orientation)) : std::nullopt;
}

const std::array<RenamedExifOrientation, 8>& RenamedExifOrientationAllCases() {
    // Built once, on the first call, in the order of ExifOrientationAllCases(). The transform
    // writes without a bounds check, so this array must be at least as long as that one.
    static const auto cases = [] {
        std::array<RenamedExifOrientation, 8> renamedCases{};
        std::transform(ExifOrientationAllCases().begin(), ExifOrientationAllCases().end(), renamedCases.begin(),
                       [](ExifOrientation orientation) { return renamed(orientation); });
        return renamedCases;
    }();
    return cases;
}

RenamedExifOrientation horizontalMirrored(RenamedExifOrientation r) {
    // The inner call takes an ExifOrientation, so overloading picks that version and does not
    // recurse.
    return renamed(horizontalMirrored(exifOrientation(r)));
}
RenamedExifOrientation verticalMirrored(RenamedExifOrientation r) {
    return renamed(verticalMirrored(exifOrientation(r)));
}
RenamedExifOrientation leftRotated(RenamedExifOrientation r) {
    return renamed(leftRotated(exifOrientation(r)));
}
RenamedExifOrientation rightRotated(RenamedExifOrientation r) {
    return renamed(rightRotated(exifOrientation(r)));
}
