/*
 * Converts a placemark to a Location, strips what a lookup should not claim, and puts the queried
 * position in last.
 */
#include "Lumora/Map/LookupLocation.hpp"

std::optional<Location> lookupLocation(const platform::Placemark& placemark,
                                       const std::optional<platform::LocationCoordinate2D>& queried) {
    auto location = Location::fromPlacemark(placemark);
    if (!location)
        return std::nullopt;
    Location found = location->withNoStamp();
    found.altitude.reset();
    // A town's own name names no finer place (IPTC Sub-location, XMP Location).
    if (canonicallyEqual(found.placeName, found.city))
        found.placeName.reset();
    // Latitude and longitude are replaced as a pair, while the address fields stay those of the
    // placemark.
    if (queried) {
        found.latitude = queried->latitude;
        found.longitude = queried->longitude;
    }
    return found;
}
