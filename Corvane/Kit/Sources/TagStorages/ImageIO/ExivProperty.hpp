#pragma once

#include <span>
#include <string_view>

/// How an image property is kept in the file's metadata, beyond exiv2's own value types.
enum class ExivPropertyShape {
    plain,           ///< as exiv2 types it: texts, numbers, runs of numbers
    gpsCoordinate,   ///< degrees, minutes and seconds, seen as decimal degrees
    gpsTime,         ///< hours, minutes and seconds, seen as "HH:MM:SS"
    version,         ///< four undefined bytes of digits ("0232"), seen as text
    comment,         ///< text behind a character-set header
    apexShutter,     ///< APEX shutter speed, seen as an exposure time in seconds
    apexAperture,    ///< APEX aperture, seen as an f-number
    imageComment,    ///< the image's own comment (a PNG "Description" text chunk)
    cfaPattern,      ///< columns and rows as two big-endian shorts, then one byte per cell; seen as "2 2 0 1 1 2"
    nikonEv,         ///< a signed byte times the ratio of the next two bytes, in EV
    canonEv,         ///< a signed short in 1/32 EV, with 0x0c and 0x14 for thirds
    canonMeasuredEv, ///< a signed short in 1/32 EV above 5 EV
    firstElement,    ///< the first number of an array
    nikonDistance,   ///< a byte b standing for 0.01 * 10^(b/40) metres
    unsignedLong,    ///< a 32-bit number in a tag that exiv2 does not type
    rational,        ///< numbers kept as unsigned rationals where exiv2 would type the tag as integers
    // XMP: the key is a path in which each "[]" stands for every element of a list of structures.
    xmpText,      ///< a simple text
    xmpLangAlt,   ///< the default text of a language alternative
    xmpBag,       ///< the elements of an unordered list
    xmpSeq,       ///< the elements of an ordered list
    xmpDate,      ///< an XMP date ("2021-05-03T10:00:00"), seen as the tool's date text
    xmpRational,  ///< "numerator/denominator", seen as a number
    xmpLatitude,  ///< "degrees,minutes" and N or S, seen as signed decimal degrees
    xmpLongitude, ///< "degrees,minutes" and E or W, seen as signed decimal degrees
};

/// One property of the image engine and the exiv2 key that holds it.
struct ExivProperty {
    std::string_view dictionary;
    std::string_view key;
    std::string_view exivKey;
    ExivPropertyShape shape = ExivPropertyShape::plain;
    /// False for what describes the image data itself (kept from the image by exiv2) or cannot be rebuilt.
    bool isWritable = true;
};

/// The engine's properties, by dictionary.
std::span<const ExivProperty> ExivProperties();
/// The property of a dictionary and key; none when the engine does not carry it.
const ExivProperty* exivProperty(std::string_view dictionary, std::string_view key);
/// The property held under an exiv2 key (an XMP key with the indices of its lists: "Xmp.iptcExt.AboutCvTerm[2]/...");
/// none when the engine does not carry it.
const ExivProperty* exivPropertyOfKey(std::string_view exivKey);
