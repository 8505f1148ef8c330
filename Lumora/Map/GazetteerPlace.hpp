#pragma once

#include "Platform/LocationCoordinate2D.hpp"

#include <cstdint>
#include <string>

/// A town of the gazetteer, with its texts also folded for searching (case and accents away).
struct GazetteerPlace {
    std::string name;
    std::string state;
    std::string country;
    std::string countryCode;
    platform::LocationCoordinate2D coordinate;
    std::uint32_t population = 0;

    std::string foldedName;
    std::string foldedState;
    std::string foldedCountry;
    std::string foldedCountryCode;
};
