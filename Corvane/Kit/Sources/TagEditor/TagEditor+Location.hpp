#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagValue/TypedTagValue.hpp"
#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"
#include "Corvane/Kit/Sources/ValueModels/Location.hpp"

#include <optional>

// A whole location across the EXIF, IPTC, XMP and QuickTime families of one editor.

/// Writes (clears, restores) the position and the address into every family; tags the file cannot hold are left.
void setLocation(TagEditor& editor, const TypedTagValue<Location>& value);
/// The QuickTime coordinate, else the EXIF one, else the XMP one.
std::optional<Coordinate> gpsCoordinate(const TagEditor& editor);
/// The coordinate into the EXIF, XMP and QuickTime families, in this order.
void setGPSCoordinate(TagEditor& editor, const TypedTagValue<Coordinate>& value);
