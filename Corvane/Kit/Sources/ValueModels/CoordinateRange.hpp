#pragma once

#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"

/// Whether a coordinate is a position: finite, with a latitude within ±90° and a longitude within ±180°.
bool isOnTheGlobe(const Coordinate& coordinate);
