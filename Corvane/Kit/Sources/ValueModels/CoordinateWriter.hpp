#pragma once

#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"

#include <string>

/// Writes latitudes, longitudes and coordinates in eight text forms: signed decimal degrees, decimal degrees,
/// degrees and decimal minutes, degrees, minutes and decimal seconds (each with the hemisphere letter before or
/// after) and ISO 6709. Numbers are rounded first, then carried (59.96 seconds print as the next minute, never as
/// "60.0"), then zero-padded; every number uses a point, whatever the locale.
struct CoordinateWriter {
    std::string separator = ", ";
    std::string numberComma = "."; ///< kept for callers; every form writes a point
    std::string space = " ";
    std::string degUnit = "°";
    std::string minUnit = "'";
    std::string secUnit = "\"";
    int latitudePadding = 1;
    int longitudePadding = 1;
    int latitudePrecision = 5;
    int longitudePrecision = 5;
    bool displaysSymbol = false;
    bool displaysSeparator = true;
    bool displaysSpaces = true;
    bool displaysUnits = true;

    std::string DDddddd(const Latitude& latitude) const;
    std::string DDddddd(const Longitude& longitude) const;
    std::string DDddddd(const Coordinate& coordinate) const;
    std::string preDDddddd(const Latitude& latitude) const;
    std::string preDDddddd(const Longitude& longitude) const;
    std::string preDDddddd(const Coordinate& coordinate) const;
    std::string postDDddddd(const Latitude& latitude) const;
    std::string postDDddddd(const Longitude& longitude) const;
    std::string postDDddddd(const Coordinate& coordinate) const;
    std::string preDDMMmmm(const Latitude& latitude) const;
    std::string preDDMMmmm(const Longitude& longitude) const;
    std::string preDDMMmmm(const Coordinate& coordinate) const;
    std::string postDDMMmmm(const Latitude& latitude) const;
    std::string postDDMMmmm(const Longitude& longitude) const;
    std::string postDDMMmmm(const Coordinate& coordinate) const;
    std::string preDDMMSSs(const Latitude& latitude) const;
    std::string preDDMMSSs(const Longitude& longitude) const;
    std::string preDDMMSSs(const Coordinate& coordinate) const;
    std::string postDDMMSSs(const Latitude& latitude) const;
    std::string postDDMMSSs(const Longitude& longitude) const;
    std::string postDDMMSSs(const Coordinate& coordinate) const;
    std::string iso6709(const Latitude& latitude) const;
    std::string iso6709(const Longitude& longitude) const;
    /// Latitude and longitude without separator, then "/": "+45.50000+006.50000/".
    std::string iso6709(const Coordinate& coordinate) const;

private:
    struct Angle {
        double value, degrees, minutes, seconds;
        std::string letter;
        int padding, precision;
    };
    enum class Letter { none, before, after };

    Angle angle(const Latitude& latitude) const;
    Angle angle(const Longitude& longitude) const;
    std::string joined(const std::string& latitude, const std::string& longitude) const;
    std::string decimalDegrees(const Angle& angle, Letter letter) const;
    std::string degreesMinutes(const Angle& angle, Letter letter) const;
    std::string degreesMinutesSeconds(const Angle& angle, Letter letter) const;
    std::string isoAngle(const Angle& angle, int width) const;
    std::string unit(const std::string& text) const { return displaysUnits ? text : ""; }
    std::string blank() const { return displaysSpaces ? space : ""; }
    std::string lettered(const Angle& angle, Letter letter, const std::string& numbers) const;
};
