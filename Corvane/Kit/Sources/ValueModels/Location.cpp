/*
 * Moves a place between its flat form and JSON, the GPS and address forms, and the platform's
 * locations and placemarks. JSON reading and writing both pick their keys by position in one
 * shared list, and reading checks each value's presence and type through small helpers that throw.
 * Equality and hashing treat texts by canonical equivalence, so the two must change together.
 */
#include "Corvane/Kit/Sources/ValueModels/Location.hpp"

#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// A key whose value is null counts as present; the callers decide whether null is allowed. A
// template, because both the plain and the ordered JSON type are read.
template <class Json> const Json& member(const Json& json, const char* key) {
    if (!json.is_object() || !json.contains(key))
        throw Location::DecodingError(std::string("No value for the key \"") + key + "\"");
    return json.at(key);
}

// Null is not a number, so a value read directly through here, such as the latitude, is required.
template <class Json> double jsonNumber(const Json& json, const char* key) {
    const auto& value = member(json, key);
    if (!value.is_number())
        throw Location::DecodingError(std::string("Expected a number for the key \"") + key + "\"");
    return value.template get<double>();
}

// Only null means absent; a key left out still throws, from the member lookup.
template <class Json> std::optional<double> optionalNumber(const Json& json, const char* key) {
    if (member(json, key).is_null())
        return std::nullopt;
    return jsonNumber(json, key);
}

template <class Json> std::optional<std::string> optionalText(const Json& json, const char* key) {
    const auto& value = member(json, key);
    if (value.is_null())
        return std::nullopt;
    if (!value.is_string())
        throw Location::DecodingError(std::string("Expected a text for the key \"") + key + "\"");
    return value.template get<std::string>();
}

// The indices follow the order of codingKeys, and toJSON uses the same ones, so a key inserted in
// the middle must be matched in both. An error throws before anything is returned, so a caller
// gets no half-filled location.
template <class Json> Location decodedLocation(const Json& json) {
    const auto& k = Location::codingKeys();
    Location location(jsonNumber(json, k[0]), jsonNumber(json, k[1]));
    location.altitude = optionalNumber(json, k[2]);
    if (const auto seconds = optionalNumber(json, k[3]))
        location.stamp = platform::Date{*seconds, std::nullopt};
    location.direction = optionalNumber(json, k[4]);
    location.placeName = optionalText(json, k[5]);
    location.streetName = optionalText(json, k[6]);
    location.streetNumber = optionalText(json, k[7]);
    location.city = optionalText(json, k[8]);
    location.state = optionalText(json, k[9]);
    location.zipCode = optionalText(json, k[10]);
    location.countryName = optionalText(json, k[11]);
    location.countryCode = optionalText(json, k[12]);
    return location;
}

// The JSON library writes a number that is not finite as null, which would read back as an absent
// altitude or fail as a latitude. Throwing keeps that from happening unnoticed.
nlohmann::ordered_json encodedNumber(std::optional<double> value) {
    if (!value)
        return nullptr;
    if (!std::isfinite(*value))
        throw Location::EncodingError("A location number is not finite");
    return *value;
}

nlohmann::ordered_json encodedText(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

// Overwrites all eight address fields; one absent in the text becomes absent in the location too.
void copyAddress(Location& location, const TextLocation& text) {
    location.placeName = text.placeName;
    location.streetName = text.streetName;
    location.streetNumber = text.streetNumber;
    location.city = text.city;
    location.state = text.state;
    location.zipCode = text.zipCode;
    location.countryName = text.countryName;
    location.countryCode = text.countryCode;
}

// Two absent values are equal, an absent one and 0 are not, and NaN differs even from itself.
bool sameNumber(const std::optional<double>& a, const std::optional<double>& b) {
    return (!a && !b) || (a && b && *a == *b);
}

} // namespace

// The order is part of the contract: decoding and encoding address the keys by index, and
// codingKeyFromRaw returns such an index.
const std::array<const char*, 13>& Location::codingKeys() {
    static const std::array<const char*, 13> keys{"latitude",   "longitude",    "altitude",      "stamp", "direction",
                                                  "place_name", "street_name",  "street_number", "city",  "state",
                                                  "zip_code",   "country_name", "country_code"};
    return keys;
}

std::optional<size_t> Location::codingKeyFromRaw(const std::string& text) {
    const auto& keys = codingKeys();
    for (size_t i = 0; i < keys.size(); ++i)
        if (text == keys[i])
            return i;
    return std::nullopt;
}

// The stamp's fields are read in the current zone to make an instant. Parts that the GPS form or
// the address lacks stay absent.
Location::Location(const GPSLocation& gps, const std::optional<TextLocation>& text)
    : Location(gps.coordinate) {
    if (gps.altitude)
        altitude = gps.altitude->value;
    direction = gps.direction;
    if (gps.stamp)
        stamp = gps.stamp->date();
    if (text)
        copyAddress(*this, *text);
}

// Sets no direction and no address; the altitude and stamp are present afterwards, even for an
// altitude of 0.
Location::Location(const platform::GeoLocation& location)
    : Location(location.coordinate.latitude, location.coordinate.longitude) {
    altitude = location.altitude;
    stamp = location.timestamp;
}

// The position comes from the placemark's location and the address from the placemark itself, by
// way of TextLocation.
std::optional<Location> Location::fromPlacemark(const platform::Placemark& placemark) {
    if (!placemark.location)
        return std::nullopt;
    Location location(*placemark.location);
    copyAddress(location, TextLocation(placemark));
    return location;
}

Location Location::fromJSON(const nlohmann::json& json) {
    return decodedLocation(json);
}

Location Location::fromJSON(const nlohmann::ordered_json& json) {
    return decodedLocation(json);
}

// Writes every key, with null for an absent value, because decoding refuses an object that lacks
// one. The ordered JSON type keeps the keys in the order they are inserted here.
nlohmann::ordered_json Location::toJSON() const {
    const auto& k = codingKeys();
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json[k[0]] = encodedNumber(latitude);
    json[k[1]] = encodedNumber(longitude);
    json[k[2]] = encodedNumber(altitude);
    // Only the seconds are written, so decoding makes a date from that number alone.
    json[k[3]] = encodedNumber(stamp ? std::optional(stamp->timeIntervalSinceReferenceDate) : std::nullopt);
    json[k[4]] = encodedNumber(direction);
    json[k[5]] = encodedText(placeName);
    json[k[6]] = encodedText(streetName);
    json[k[7]] = encodedText(streetNumber);
    json[k[8]] = encodedText(city);
    json[k[9]] = encodedText(state);
    json[k[10]] = encodedText(zipCode);
    json[k[11]] = encodedText(countryName);
    json[k[12]] = encodedText(countryCode);
    return json;
}

Location Location::withNoStamp() const {
    Location copy = *this;
    copy.stamp.reset();
    return copy;
}

// The stamp becomes whole-second fields in the current zone, so a location made again from the
// result can differ by a fraction of a second.
GPSLocation Location::gpsLocation() const {
    return GPSLocation(coordinate(), Altitude::fromOptional(altitude), direction, DateTime::fromOptional(stamp));
}

TextLocation Location::textLocation() const {
    return TextLocation(placeName, streetName, streetNumber, city, state, zipCode, countryName, countryCode);
}

// Written out by hand because the texts need canonical equivalence: an "é" stored as one code
// point equals an "e" followed by a combining accent, which a comparison of bytes would tell
// apart.
bool operator==(const Location& a, const Location& b) {
    return a.latitude == b.latitude && a.longitude == b.longitude && sameNumber(a.altitude, b.altitude) &&
           a.stamp == b.stamp && sameNumber(a.direction, b.direction) && canonicallyEqual(a.placeName, b.placeName) &&
           canonicallyEqual(a.streetName, b.streetName) && canonicallyEqual(a.streetNumber, b.streetNumber) &&
           canonicallyEqual(a.city, b.city) && canonicallyEqual(a.state, b.state) &&
           canonicallyEqual(a.zipCode, b.zipCode) && canonicallyEqual(a.countryName, b.countryName) &&
           canonicallyEqual(a.countryCode, b.countryCode);
}

std::size_t std::hash<Location>::operator()(const Location& l) const {
    std::size_t h = hashDouble(l.latitude) * 31 + hashDouble(l.longitude);
    h = h * 31 + (l.altitude ? hashDouble(*l.altitude) : 0);
    h = h * 31 + (l.stamp ? l.stamp->hashValue() : 0);
    h = h * 31 + (l.direction ? hashDouble(*l.direction) : 0);
    // Texts are precomposed before hashing, so that two spellings that compare equal also hash
    // alike; hashing the raw bytes would let equal locations land in different buckets. A new
    // field in the equality may be added here too, but a field left out of the equality must stay
    // out of the hash.
    for (const auto* field :
         {&l.placeName, &l.streetName, &l.streetNumber, &l.city, &l.state, &l.zipCode, &l.countryName, &l.countryCode})
        h = h * 31 + (*field ? std::hash<std::string>{}(precomposed(**field)) : 0);
    return h;
}
