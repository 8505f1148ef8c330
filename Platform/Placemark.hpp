#pragma once

#include "Platform/GeoLocation.hpp"

#include <optional>
#include <string>

namespace platform {

/// A place found by a geocoder: its position, when known, and the texts of its address.
struct Placemark {
    std::optional<GeoLocation> location;
    std::optional<std::string> name;
    std::optional<std::string> thoroughfare;
    std::optional<std::string> subThoroughfare;
    std::optional<std::string> locality;
    std::optional<std::string> administrativeArea;
    std::optional<std::string> postalCode;
    std::optional<std::string> country;
    std::optional<std::string> isoCountryCode;
};

} // namespace platform
