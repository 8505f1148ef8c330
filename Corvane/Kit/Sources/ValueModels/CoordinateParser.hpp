#pragma once

#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"

#include <optional>
#include <string>

/// Reads latitudes, longitudes and coordinates from free text in four families: ISO 6709 ("+45.5+006.5/"), decimal
/// degrees ("45.5° N"), degrees and decimal minutes ("45° 30.5' N") and degrees, minutes and decimal seconds
/// ("N 45° 30' 15.2\""). Letters may stand before or after the numbers, units and blanks are optional, a decimal comma
/// reads as a point, letter case is free, a number may have one digit ("45, 6" is a coordinate). A coordinate may also
/// be copied as encyclopaedias print it, with slashes between its latitude and longitude or between forms of the
/// same place ("48°51′29.9″N 2°17′40.2″E / 48.858306; 2.294500"). No range is checked; what cannot be read gives none.
struct CoordinateParser {
    static const std::string separatorPattern;
    static const std::string signPattern;
    static const std::string spacePattern;
    static const std::string digit2Pattern;
    static const std::string digit3Pattern;
    static const std::string float2Pattern;
    static const std::string float3Pattern;
    static const std::string latUnitPattern;
    static const std::string lonUnitPattern;
    static const std::string degPattern;
    static const std::string minPattern;
    static const std::string secPattern;

    /// The bodies of the degree families, without anchors.
    static std::string latitudeDDMMmmmPattern();
    static std::string longitudeDDMMmmmPattern();
    static std::string latitudeDDMMSSsPattern();
    static std::string longitudeDDMMSSsPattern();

    static std::optional<double> latitudeFromISO6709String(const std::string& text);
    static std::optional<double> longitudeFromISO6709String(const std::string& text);
    static std::optional<Coordinate> coordinateFromISO6709String(const std::string& text);
    static std::optional<double> latitudeFromDDdddddString(const std::string& text);
    static std::optional<double> longitudeFromDDdddddString(const std::string& text);
    static std::optional<Coordinate> coordinateFromDDdddddString(const std::string& text);
    static std::optional<double> latitudeFromDDMMmmmString(const std::string& text);
    static std::optional<double> longitudeFromDDMMmmmString(const std::string& text);
    static std::optional<Coordinate> coordinateFromDDMMmmmString(const std::string& text);
    static std::optional<double> latitudeFromDDMMSSsString(const std::string& text);
    static std::optional<double> longitudeFromDDMMSSsString(const std::string& text);
    static std::optional<Coordinate> coordinateFromDDMMSSsString(const std::string& text);

    /// The tool's numeric form of a movie's position: signed decimal degrees and an optional altitude, parted by
    /// blanks ("48.8584 2.2945 35").
    static std::optional<Coordinate> coordinateFromToolString(const std::string& text);

    /// ISO 6709, decimal degrees, degrees and minutes, then degrees, minutes and seconds; the first that reads, else
    /// the slashed forms.
    static std::optional<Latitude> latitude(const std::string& text);
    static std::optional<Longitude> longitude(const std::string& text);
    static std::optional<Coordinate> coordinate(const std::string& text);
};
