#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagValue/TypedTagValue.hpp"
#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"
#include "Corvane/Kit/Sources/ValueModels/Location.hpp"

#include <optional>

// A whole location across the EXIF, IPTC, XMP and QuickTime families of one editor.

/// Writes (clears, restores) the position and the address into every family; tags the file cannot hold are left.
/// A location without altitude or direction leaves the file's own. A new position clears the tags that describe
/// another place (destination, area information, XMP's created and shown locations).
void setLocation(TagEditor& editor, const TypedTagValue<Location>& value);
/// Writes (clears, restores) only the address: the IPTC and XMP place tags and the QuickTime location name.
void setAddress(TagEditor& editor, const TypedTagValue<TextLocation>& value);
/// The QuickTime coordinate, else the EXIF one, else the XMP one.
std::optional<Coordinate> gpsCoordinate(const TagEditor& editor);
/// The coordinate into the EXIF, XMP and QuickTime families, in this order.
void setGPSCoordinate(TagEditor& editor, const TypedTagValue<Coordinate>& value);
