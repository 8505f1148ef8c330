#pragma once

#include "Corvane/Kit/Sources/ValueModels/TextLocation.hpp"
#include "Platform/Placemark.hpp"

/// Whether a geocoder's place is the town an address names: the same city (case and accents ignored), and, when
/// the address names a country (by name or by any ISO code), the same country. An address without a city names
/// no town.
bool placemarkMatchesAddress(const platform::Placemark& placemark, const TextLocation& address);
