#pragma once

#include "Platform/UserDefaults.hpp"

#include <cstdint>
#include <optional>
#include <string>

/// The kinds of map a map view can show, numbered as they are stored.
enum class MapType {
    standard = 0,
    satellite = 1,
    hybrid = 2,
    satelliteFlyover = 3,
    hybridFlyover = 4,
    mutedStandard = 5
};

/// The map type numbered 0 to 5; none for any other number.
std::optional<MapType> mapTypeFromInt(std::int64_t value);
/// The type's number when it is 1 to 5, else 0.
int toInt(MapType type);

/// Keeps a map type in the user defaults as its number: an absent key reads as the standard map, a number outside 0
/// to 5 as none; none is stored by removing the key.
struct MKMapTypeUDC {
    using Value = MapType;
    static std::optional<MapType> decode(const platform::UserDefaults& from, const std::string& key);
    static bool encode(const std::optional<MapType>& value, platform::UserDefaults& to, const std::string& key);
};
