#pragma once

#include <span>
#include <string_view>

/// How an image property is kept in the file's metadata, beyond exiv2's own value types.
enum class ExivPropertyShape {
    plain,         ///< as exiv2 types it: texts, numbers, runs of numbers
    gpsCoordinate, ///< degrees, minutes and seconds, seen as decimal degrees
    gpsTime,       ///< hours, minutes and seconds, seen as "HH:MM:SS"
    version,       ///< four undefined bytes of digits ("0232"), seen as text
    comment,       ///< text behind a character-set header
    apexShutter,   ///< APEX shutter speed, seen as an exposure time in seconds
    apexAperture,  ///< APEX aperture, seen as an f-number
    imageComment,  ///< the image's own comment (a PNG "Description" text chunk)
};

/// One property of the image engine and the exiv2 key that holds it.
struct ExivProperty {
    std::string_view dictionary;
    std::string_view key;
    std::string_view exivKey;
    ExivPropertyShape shape = ExivPropertyShape::plain;
};

/// The engine's properties, by dictionary.
std::span<const ExivProperty> ExivProperties();
/// The property of a dictionary and key; none when the engine does not carry it.
const ExivProperty* exivProperty(std::string_view dictionary, std::string_view key);
