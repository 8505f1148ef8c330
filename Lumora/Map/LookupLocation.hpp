#pragma once

#include "Corvane/Kit/Sources/ValueModels/Location.hpp"
#include "Platform/LocationCoordinate2D.hpp"
#include "Platform/Placemark.hpp"

#include <optional>

/// The location a geocoder's place gives: its address (without a place name that only repeats the city), no
/// altitude and no time stamp. After a reverse lookup pass
/// the coordinate that was asked about: it is kept (the place is a town centre); a place found by name keeps its
/// own. None when the place has no position.
std::optional<Location> lookupLocation(const platform::Placemark& placemark,
                                       const std::optional<platform::LocationCoordinate2D>& queried = std::nullopt);
