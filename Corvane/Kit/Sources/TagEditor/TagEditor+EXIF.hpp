#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagValue/TypedTagValue.hpp"
#include "Corvane/Kit/Sources/ValueModels/Altitude.hpp"
#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateTime.hpp"
#include "Corvane/Kit/Sources/ValueModels/ExifOrientation.hpp"
#include "Corvane/Kit/Sources/ValueModels/GPSLocation.hpp"
#include "Corvane/Kit/Sources/ValueModels/PartialDate.hpp"
#include "Corvane/Kit/Sources/ValueModels/PartialTime.hpp"
#include "Platform/Date.hpp"

#include <optional>

// The EXIF family of an editor as typed values: capture dates, orientation, the GPS position with its references
// and stamps, thumbnail and preview. Getters give nothing for unreadable or negative texts; setters that write
// several tags do so inside one edition session.

std::optional<platform::Date> exifDateTimeOriginal(const TagEditor& editor);
std::optional<platform::Date> exifCreateDate(const TagEditor& editor);
void setExifDateTimeOriginal(TagEditor& editor, const TypedTagValue<DateTime>& value);
void setExifCreateDate(TagEditor& editor, const TypedTagValue<DateTime>& value);

/// 1 to 8; an absent or unreadable value is 1.
int originalExifOrientationValue(const TagEditor& editor);
int exifOrientationValue(const TagEditor& editor);
ExifOrientation originalExifOrientation(const TagEditor& editor);
ExifOrientation exifOrientation(const TagEditor& editor);
/// Writes the value limited to 1...8.
void setExifOrientationValue(TagEditor& editor, int value);
void setExifOrientation(TagEditor& editor, ExifOrientation orientation);
void horizontalFlipExifOrientation(TagEditor& editor);
void verticalFlipExifOrientation(TagEditor& editor);
void rotateLeftExifOrientation(TagEditor& editor);
void rotateRightExifOrientation(TagEditor& editor);

std::optional<Latitude> exifGPSLatitude(const TagEditor& editor);
std::optional<Longitude> exifGPSLongitude(const TagEditor& editor);
std::optional<Altitude> exifGPSAltitude(const TagEditor& editor);
std::optional<double> exifGPSImgDirection(const TagEditor& editor);
std::optional<Coordinate> exifGPSCoordinate(const TagEditor& editor);
std::optional<PartialDate> exifGPSDateStamp(const TagEditor& editor);
std::optional<PartialTime> exifGPSTimeStamp(const TagEditor& editor);
std::optional<DateTime> exifGPSStamp(const TagEditor& editor);
std::optional<GPSLocation> exifGPSLocation(const TagEditor& editor);

void setExifGPSLatitude(TagEditor& editor, const TypedTagValue<Latitude>& value);
void setExifGPSLongitude(TagEditor& editor, const TypedTagValue<Longitude>& value);
void setExifGPSAltitude(TagEditor& editor, const TypedTagValue<Altitude>& value);
/// The direction with the file's reference when it is magnetic ("M"), else true north ("T").
void setExifGPSImgDirection(TagEditor& editor, const TypedTagValue<double>& value);
void setExifGPSCoordinate(TagEditor& editor, const TypedTagValue<Coordinate>& value);
void setExifGPSCoordinateFrom(TagEditor& editor, const TypedTagValue<GPSLocation>& value);
/// Latitude, longitude, and the altitude and direction the location has (the file keeps its own otherwise); never
/// the stamps. Clear and restore take all eight tags.
void setExifGPSLocation(TagEditor& editor, const TypedTagValue<GPSLocation>& value);
void setExifGPSStamp(TagEditor& editor, const TypedTagValue<DateTime>& value);
void setExifGPSDateStamp(TagEditor& editor, const TypedTagValue<PartialDate>& value);
void setExifGPSTimeStamp(TagEditor& editor, const TypedTagValue<PartialTime>& value);

bool oneOrMoreExifLocationTagsAreEdited(const TagEditor& editor);
bool hasOneOrMoreExifLocationValues(const TagEditor& editor);

bool hasCurrentExifThumbnail(const TagEditor& editor);
bool hasOriginalExifThumbnail(const TagEditor& editor);
bool isExifThumbnailEdited(const TagEditor& editor);
void restoreExifThumbnail(TagEditor& editor);
void clearExifThumbnail(TagEditor& editor);
bool hasCurrentExifPreview(const TagEditor& editor);
bool hasOriginalExifPreview(const TagEditor& editor);
bool isExifPreviewEdited(const TagEditor& editor);
void restoreExifPreview(TagEditor& editor);
void clearExifPreview(TagEditor& editor);
