#pragma once

#include "Corvane/Kit/Sources/ValueModels/SignedAngle.hpp"

/// The hemispheres of a latitude: north positive, "N" and "S".
struct LatitudeHemispheres {
    enum class Reference { north, south };
    static constexpr Reference positive = Reference::north;
    static constexpr Reference negative = Reference::south;
    static constexpr const char* positiveLetter = "N";
    static constexpr const char* negativeLetter = "S";
};

/// A latitude: the signed decimal angle (north positive), unchanged, with its parts and hemisphere.
using Latitude = SignedAngle<LatitudeHemispheres>;
