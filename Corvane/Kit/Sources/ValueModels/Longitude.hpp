#pragma once

#include "Corvane/Kit/Sources/ValueModels/SignedAngle.hpp"

/// The hemispheres of a longitude: east positive, "E" and "W".
struct LongitudeHemispheres {
    enum class Reference { east, west };
    static constexpr Reference positive = Reference::east;
    static constexpr Reference negative = Reference::west;
    static constexpr const char* positiveLetter = "E";
    static constexpr const char* negativeLetter = "W";
};

/// A longitude: the signed decimal angle (east positive), unchanged, with its parts and hemisphere.
using Longitude = SignedAngle<LongitudeHemispheres>;
