#pragma once

#include "Tagwright/Kit/TagItems/TagItem.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <optional>
#include <utility>
#include <vector>

// What the system knows about a tag name: its catalogue item, its ImageIO counterpart, its maker-note family, and
// the fixed groups of names that the editor rules and the application treat together. Every lookup is built once
// on first use and read-only afterwards; safe from any thread.

/// The catalogue item of exactly this stream and key (the later one where the catalogue has two); none when the
/// catalogue has no such item. Points into `TagItem::allCases()`.
const TagItem* item(const TagName& name);
/// The ImageIO name of a tool name; where several rows share the tool name, the first row's.
std::optional<TagName> cgName(const TagName& name);
/// The tool name of an ImageIO name; where several rows share the ImageIO name, the first row's.
std::optional<TagName> etName(const TagName& name);
/// The same key under "MakerNotes" for a name of a maker stream; otherwise the name itself.
TagName makerFamilyFixed(const TagName& name);
/// The name's stream is one of `TagStream::allCases()`.
bool isInG0Stream(const TagName& name);
/// The name's stream is one of `TagStream::makerStreams()`.
bool isInMakerStream(const TagName& name);

/// EXIF GPS latitude, longitude, altitude and image direction, each followed by its reference.
const std::vector<TagName>& TagNameExifGPSCoordinatesTagNames();
/// EXIF GPS date stamp and time stamp.
const std::vector<TagName>& TagNameExifGPSDateStampTagNames();
/// The EXIF coordinates, then the EXIF GPS stamps.
const std::vector<TagName>& TagNameExifLocationTagNames();
/// EXIF thumbnail length and image, preview image and length.
const std::vector<TagName>& TagNameExifThumbnailTagNames();
/// IPTC city, province-state, sub-location, country code and country name.
const std::vector<TagName>& TagNameIptcGPSAddressTagNames();
/// The same names as `TagNameIptcGPSAddressTagNames()`.
const std::vector<TagName>& TagNameIptcLocationTagNames();
/// XMP GPS latitude, longitude, altitude and image direction, each followed by its reference.
const std::vector<TagName>& TagNameXmpGPSCoordinatesTagNames();
/// XMP GPS date-time.
const std::vector<TagName>& TagNameXmpGPSDateStampTagNames();
/// XMP location, city, state, country and country code.
const std::vector<TagName>& TagNameXmpGPSAddressTagNames();
/// The XMP coordinates, date stamp and address.
const std::vector<TagName>& TagNameXmpLocationTagNames();
/// QuickTime GPS coordinates.
const std::vector<TagName>& TagNameQuicktimeGPSCoordinatesTagNames();
/// The same name as `TagNameQuicktimeGPSCoordinatesTagNames()`.
const std::vector<TagName>& TagNameQuicktimeLocationTagNames();
/// QuickTime artwork and cover art.
const std::vector<TagName>& TagNameQuicktimeArtworkTagNames();
/// The EXIF, IPTC, XMP and QuickTime location names, in this order (30 names).
const std::vector<TagName>& TagNameLocationTagNames();
/// The EXIF GPS tags besides the coordinates that place the picture or its path: destination coordinates, bearing
/// and distance, positioning error, area information, speed and track, each value followed by its reference.
const std::vector<TagName>& TagNameExifGPSTraceTagNames();
/// The XMP copies of the EXIF GPS trace tags.
const std::vector<TagName>& TagNameXmpGPSTraceTagNames();
/// The fields of XMP's created and shown locations (IPTC Extension): where the picture was taken, what it shows.
const std::vector<TagName>& TagNameXmpShownPlaceTagNames();
/// The XMP GPS trace tags, then XMP's created and shown locations: cleared and restored with XMP's location.
const std::vector<TagName>& TagNameXmpLocationTraceTagNames();
/// The tags that describe a place other than the position itself: the destination's coordinates, bearing and
/// distance and the area information in EXIF and XMP, then XMP's created and shown locations.
const std::vector<TagName>& TagNamePlaceDescriptionTagNames();
/// The EXIF GPS trace tags, then the XMP location trace tags: cleared and restored with a whole location.
const std::vector<TagName>& TagNameLocationTraceTagNames();
/// The movie credits of the iTunMOVI atom (PLIST cast, co-directors, directors, producers, screenwriters, studio).
const std::vector<TagName>& TagNameITunMOVITagNames();
/// The (width, height) names in which a file's pixel size is looked for, first found first.
const std::vector<std::pair<TagName, TagName>>& TagNameImageSizePairs();
