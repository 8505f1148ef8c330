#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagValue/TypedTagValue.hpp"
#include "Corvane/Kit/Sources/ValueModels/Altitude.hpp"
#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateTime.hpp"
#include "Corvane/Kit/Sources/ValueModels/GPSLocation.hpp"
#include "Corvane/Kit/Sources/ValueModels/TextLocation.hpp"

#include <optional>
#include <string>

// The XMP family of an editor's position and place as typed values. Latitude and longitude are written signed
// (with their references cleared) and read back signed; a reference "S" or "W" still turns a positive number.

std::optional<Latitude> xmpGPSLatitude(const TagEditor& editor);
std::optional<Longitude> xmpGPSLongitude(const TagEditor& editor);
std::optional<Altitude> xmpGPSAltitude(const TagEditor& editor);
std::optional<double> xmpGPSImgDirection(const TagEditor& editor);
std::optional<Coordinate> xmpGPSCoordinate(const TagEditor& editor);
std::optional<DateTime> xmpGPSDateTime(const TagEditor& editor);
/// Coordinate, altitude, image direction and the GPS date-time as stamp.
std::optional<GPSLocation> xmpGPSLocation(const TagEditor& editor);
/// The five place tags; none when all are blank.
std::optional<TextLocation> xmpTextLocation(const TagEditor& editor);
std::optional<std::string> xmpLocationName(const TagEditor& editor);
std::optional<std::string> xmpLocationCity(const TagEditor& editor);
std::optional<std::string> xmpLocationState(const TagEditor& editor);
std::optional<std::string> xmpCountryName(const TagEditor& editor);
std::optional<std::string> xmpCountryCode(const TagEditor& editor);

void setXmpGPSLatitude(TagEditor& editor, const TypedTagValue<Latitude>& value);
void setXmpGPSLongitude(TagEditor& editor, const TypedTagValue<Longitude>& value);
void setXmpGPSAltitude(TagEditor& editor, const TypedTagValue<Altitude>& value);
/// The direction from the north of `TagEditorRules::directionNorth`.
void setXmpGPSImgDirection(TagEditor& editor, const TypedTagValue<double>& value);
void setXmpGPSCoordinate(TagEditor& editor, const TypedTagValue<Coordinate>& value);
void setXmpGPSCoordinateFrom(TagEditor& editor, const TypedTagValue<GPSLocation>& value);
/// Latitude, longitude, and the altitude and direction when the location has them (the file keeps its own
/// otherwise); never the stamp. Clear and restore take the four with their references.
void setXmpGPSLocation(TagEditor& editor, const TypedTagValue<GPSLocation>& value);
void setXmpGPSDateTime(TagEditor& editor, const TypedTagValue<DateTime>& value);
/// The five place tags; absent parts clear theirs.
void setXmpTextLocation(TagEditor& editor, const TypedTagValue<TextLocation>& value);
void setXmpLocationName(TagEditor& editor, const TypedTagValue<std::string>& value);
void setXMPLocationCity(TagEditor& editor, const TypedTagValue<std::string>& value);
void setXmpLocationState(TagEditor& editor, const TypedTagValue<std::string>& value);
void setXMPCountryName(TagEditor& editor, const TypedTagValue<std::string>& value);
/// Only an ISO 3166-1 alpha-2 code (any case) is written, unchanged.
void setXmpCountryCode(TagEditor& editor, const TypedTagValue<std::string>& value);

bool oneOrMoreXmpLocationTagsAreEdited(const TagEditor& editor);
bool hasOneOrMoreXmpLocationValues(const TagEditor& editor);
