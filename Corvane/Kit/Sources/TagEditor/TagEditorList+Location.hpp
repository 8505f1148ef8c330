#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TagValue/TypedTagValue.hpp"
#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateTime.hpp"
#include "Corvane/Kit/Sources/ValueModels/GPSLocation.hpp"
#include "Corvane/Kit/Sources/ValueModels/Location.hpp"
#include "Corvane/Kit/Sources/ValueModels/TextLocation.hpp"

#include <optional>
#include <string>

// Locations and GPS coordinates of the editors a window edits as one. The getters read the editors concurrently
// and give the value all of them share (none when they differ, when the list is empty, or when none has one);
// the setters are concurrent edits of every editor inside one session.

/// The shared GPS position (EXIF, else XMP, else QuickTime, each family judged on its own) with the shared IPTC,
/// else XMP, address; none without a shared position.
std::optional<Location> location(const TagEditorList& editors);
std::optional<Coordinate> gpsCoordinate(const TagEditorList& editors);
std::optional<Coordinate> exifGPSCoordinate(const TagEditorList& editors);
std::optional<Coordinate> xmpGPSCoordinate(const TagEditorList& editors);
std::optional<Coordinate> quicktimeGPSCoordinate(const TagEditorList& editors);
std::optional<GPSLocation> exifGPSLocation(const TagEditorList& editors);
std::optional<GPSLocation> xmpGPSLocation(const TagEditorList& editors);
/// The shared QuickTime coordinate as a location without altitude, direction or stamp.
std::optional<GPSLocation> quicktimeGPSLocation(const TagEditorList& editors);
std::optional<DateTime> exifGPSStamp(const TagEditorList& editors);
std::optional<TextLocation> iptcTextLocation(const TagEditorList& editors);
std::optional<TextLocation> xmpTextLocation(const TagEditorList& editors);
std::optional<std::string> quicktimeLocationName(const TagEditorList& editors);

void setLocation(const TagEditorList& editors, const TypedTagValue<Location>& value);
void setAddress(const TagEditorList& editors, const TypedTagValue<TextLocation>& value);
/// Into the EXIF, XMP and QuickTime families, in this order.
void setGPSCoordinate(const TagEditorList& editors, const TypedTagValue<Coordinate>& value);
void setExifGPSCoordinate(const TagEditorList& editors, const TypedTagValue<Coordinate>& value);
void setXmpGPSCoordinate(const TagEditorList& editors, const TypedTagValue<Coordinate>& value);
void setQuicktimeGPSCoordinate(const TagEditorList& editors, const TypedTagValue<Coordinate>& value);
/// The location's coordinate; clear and restore stay as they are.
void setExifGPSCoordinateFrom(const TagEditorList& editors, const TypedTagValue<GPSLocation>& value);
void setXmpGPSCoordinateFrom(const TagEditorList& editors, const TypedTagValue<GPSLocation>& value);
void setQuicktimeGPSCoordinateFrom(const TagEditorList& editors, const TypedTagValue<GPSLocation>& value);
void setExifGPSLocation(const TagEditorList& editors, const TypedTagValue<GPSLocation>& value);
void setXmpGPSLocation(const TagEditorList& editors, const TypedTagValue<GPSLocation>& value);
void setExifGPSStamp(const TagEditorList& editors, const TypedTagValue<DateTime>& value);
void setIptcTextLocation(const TagEditorList& editors, const TypedTagValue<TextLocation>& value);
void setXmpTextLocation(const TagEditorList& editors, const TypedTagValue<TextLocation>& value);
void setQuicktimeLocationName(const TagEditorList& editors, const std::optional<std::string>& name);
void setQuicktimeLocationNameFrom(const TagEditorList& editors, const TypedTagValue<TextLocation>& value);

/// Puts the shared coordinate (of every family, or of one) on the pasteboard; nothing when there is none.
void copyGPSCoordinate(const TagEditorList& editors);
void copyExifGPSCoordinate(const TagEditorList& editors);
void copyXmpGPSCoordinate(const TagEditorList& editors);
void copyQuicktimeGPSCoordinate(const TagEditorList& editors);
/// Sets the pasteboard's coordinate into every family (or one) of every editor; nothing, and no session, when
/// the pasteboard holds no coordinate or one off the globe.
void pasteGPSCoordinate(const TagEditorList& editors);
void pasteExifGPSCoordinate(const TagEditorList& editors);
void pasteXmpGPSCoordinate(const TagEditorList& editors);
void pasteQuicktimeGPSCoordinate(const TagEditorList& editors);
