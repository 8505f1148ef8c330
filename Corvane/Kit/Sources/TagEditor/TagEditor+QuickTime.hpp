#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagValue/TypedTagValue.hpp"
#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"
#include "Corvane/Kit/Sources/ValueModels/ExifOrientation.hpp"
#include "Corvane/Kit/Sources/ValueModels/GPSLocation.hpp"
#include "Corvane/Kit/Sources/ValueModels/TextLocation.hpp"

#include <optional>
#include <string>

// The QuickTime family of an editor as typed values: the video orientation, the movie's ISO 6709 coordinates and
// its place name.

int originalQuicktimeOrientationValue(const TagEditor& editor);
int quicktimeOrientationValue(const TagEditor& editor);
ExifOrientation originalQuicktimeOrientation(const TagEditor& editor);
ExifOrientation quicktimeOrientation(const TagEditor& editor);
void setQuicktimeOrientationValue(TagEditor& editor, int value);
void setQuicktimeOrientation(TagEditor& editor, ExifOrientation orientation);
void horizontalFlipQuicktimeOrientation(TagEditor& editor);
void verticalFlipQuicktimeOrientation(TagEditor& editor);
void rotateLeftQuicktimeOrientation(TagEditor& editor);
void rotateRightQuicktimeOrientation(TagEditor& editor);

/// The coordinates in any form the coordinate parser reads.
std::optional<Coordinate> quicktimeGPSCoordinate(const TagEditor& editor);
/// The coordinate without altitude, direction or stamp.
std::optional<GPSLocation> quicktimeGPSLocation(const TagEditor& editor);
/// Writes the ISO 6709 text ("+48.85840+002.29450/").
/// Whether the coordinates hold the coordinate as far as their ISO 6709 text tells.
bool quicktimeHoldsGPSCoordinate(const TagEditor& editor, const Coordinate& coordinate);
/// Written as ISO 6709; coordinates that already hold the coordinate are left as the file holds them.
void setQuicktimeGPSCoordinate(TagEditor& editor, const TypedTagValue<Coordinate>& value);
void setQuicktimeGPSCoordinateFrom(TagEditor& editor, const TypedTagValue<GPSLocation>& value);
/// Only the coordinate of the location.
void setQuicktimeGPSLocation(TagEditor& editor, const TypedTagValue<GPSLocation>& value);

std::optional<std::string> quicktimeLocationName(const TagEditor& editor);
void setQuicktimeLocationName(TagEditor& editor, const std::optional<std::string>& name);
/// The formatted address.
void setQuicktimeLocationNameFrom(TagEditor& editor, const TypedTagValue<TextLocation>& value);

bool oneOrMoreQuicktimeLocationTagsAreEdited(const TagEditor& editor);
bool hasOneOrMoreQuicktimeLocationValues(const TagEditor& editor);
