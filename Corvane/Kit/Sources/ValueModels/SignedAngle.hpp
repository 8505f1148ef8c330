#pragma once

#include "Corvane/Kit/Sources/ValueModels/AngleParts.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

/// A latitude or a longitude: the signed decimal angle, unchanged, with its parts and hemisphere. `Hemispheres`
/// names the hemisphere enumeration `Reference`, its `positive` and `negative` cases and their letters.
template <class Hemispheres> struct SignedAngle {
    using Reference = typename Hemispheres::Reference;

    double value = 0;
    double seconds = 0;
    double degrees = 0;
    double minutes = 0;
    Reference reference = Hemispheres::positive;

    SignedAngle() = default;
    /// A negative value or NaN takes the negative hemisphere.
    explicit SignedAngle(double angle) { AngleParts::fill(*this, angle, Hemispheres::negative, Hemispheres::positive); }
    static const SignedAngle& zero() {
        static const SignedAngle zero(0.0);
        return zero;
    }

    static std::string rawValue(Reference reference) {
        return reference == Hemispheres::positive ? Hemispheres::positiveLetter : Hemispheres::negativeLetter;
    }
    /// The hemisphere of its letter, case-sensitive.
    static std::optional<Reference> referenceFromRaw(const std::string& text) {
        if (text == Hemispheres::positiveLetter)
            return Hemispheres::positive;
        if (text == Hemispheres::negativeLetter)
            return Hemispheres::negative;
        return std::nullopt;
    }

    /// Equal values are equal, whatever else; +0 equals -0, a NaN equals nothing.
    friend bool operator==(const SignedAngle& a, const SignedAngle& b) { return a.value == b.value; }
};

template <class Hemispheres> struct std::hash<SignedAngle<Hemispheres>> {
    std::size_t operator()(const SignedAngle<Hemispheres>& angle) const { return hashDouble(angle.value); }
};
