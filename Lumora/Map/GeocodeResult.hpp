#pragma once

#include "Platform/Placemark.hpp"

#include <optional>
#include <string>
#include <vector>

/// A geocoder's answer: the places found, best first (none found is no error), or the reason it could not look.
struct GeocodeResult {
    std::vector<platform::Placemark> placemarks;
    std::optional<std::string> error;
};
