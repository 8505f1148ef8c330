#pragma once

#include "Corvane/Kit/Sources/ValueModels/GPSLocation.hpp"
#include "Corvane/Kit/Sources/ValueModels/TextLocation.hpp"
#include "Platform/Placemark.hpp"

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>

/// A place: position (latitude, longitude, altitude, time stamp, direction) and postal address, flat and mutable.
/// Its JSON form is one object of thirteen keys ("latitude" ... "country_code"), absent values as null, the stamp
/// in seconds since 1 January 2001 00:00:00 UTC.
struct Location {
    /// A JSON object that lacks a key or holds a value of the wrong type.
    class DecodingError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    /// A number that JSON cannot hold (not finite).
    class EncodingError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    double latitude = 0;
    double longitude = 0;
    std::optional<double> altitude;
    std::optional<platform::Date> stamp;
    std::optional<double> direction;
    std::optional<std::string> placeName;
    std::optional<std::string> streetName;
    std::optional<std::string> streetNumber;
    std::optional<std::string> city;
    std::optional<std::string> state;
    std::optional<std::string> zipCode;
    std::optional<std::string> countryName;
    std::optional<std::string> countryCode;

    /// The JSON keys, in field order.
    static const std::array<const char*, 13>& codingKeys();
    /// The position of a JSON key in field order (exact match); none for any other text.
    static std::optional<size_t> codingKeyFromRaw(const std::string& text);

    Location(double latitude, double longitude)
        : latitude(latitude)
        , longitude(longitude) {}
    explicit Location(const Coordinate& coordinate)
        : Location(coordinate.latitude.value, coordinate.longitude.value) {}
    Location(const GPSLocation& gps, const std::optional<TextLocation>& text);
    explicit Location(const platform::GeoLocation& location);
    /// None when the placemark has no location.
    static std::optional<Location> fromPlacemark(const platform::Placemark& placemark);

    /// Throws DecodingError; keys beyond the thirteen are not looked at.
    static Location fromJSON(const nlohmann::json& json);
    static Location fromJSON(const nlohmann::ordered_json& json);
    /// Throws EncodingError for a number that is not finite.
    nlohmann::ordered_json toJSON() const;

    Location withNoStamp() const;
    Coordinate coordinate() const { return {latitude, longitude}; }
    GPSLocation gpsLocation() const;
    /// The address with blank texts absent.
    TextLocation textLocation() const;

    /// Every field: numbers numerically (NaN equals nothing), instants exactly, texts by canonical equivalence.
    friend bool operator==(const Location& a, const Location& b);
};

template <> struct std::hash<Location> { std::size_t operator()(const Location& l) const; };
