/*
 * Converts map types to and from stored numbers, refusing unknown numbers on reading.
 */
#include "Lumora/Kestrel/Core/MapType.hpp"

#include <nlohmann/json.hpp>

std::optional<MapType> mapTypeFromInt(std::int64_t value) {
    if (value < 0 || value > 5)
        return std::nullopt;
    // The cast itself checks nothing, hence the range test first.
    return static_cast<MapType>(value);
}

int toInt(MapType type) {
    const int value = static_cast<int>(type);
    // An enum can hold a number without a name; 9 would be stored as 0.
    return value >= 1 && value <= 5 ? value : 0;
}

std::optional<MapType> MKMapTypeUDC::decode(const platform::UserDefaults& from, const std::string& key) {
    if (!from.objectForKey(key))
        return MapType::standard;
    const auto number = from.integerForKey(key);
    return number ? mapTypeFromInt(*number) : std::nullopt;
}

bool MKMapTypeUDC::encode(const std::optional<MapType>& value, platform::UserDefaults& to, const std::string& key) {
    return value ? to.setInteger(key, toInt(*value)) : to.removeObject(key);
}
