#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The tags that place a picture on the globe (the EXIF and XMP GPS and destination coordinates, the XMP location
/// created and shown, QuickTime's GPSCoordinates) and the rule their values follow: a latitude lies within ±90°, a
/// longitude within ±180°. A value beyond is no position any file can mean; no storage takes it as an edit.
struct PositionTags {
    PositionTags() = delete;

    /// The largest magnitude of a position tag's number: 90 for a latitude, 180 for a longitude; none for another
    /// tag, and for QuickTime's, which holds both.
    static std::optional<double> magnitudeLimit(const TagName& name);
    /// The tag and the text that place the picture beyond the globe, named for a message ("EXIF:GPSLatitude 95");
    /// none for a text within it, one that is no number, or a tag that holds no position.
    static std::optional<std::string> beyondTheGlobe(const TagName& name, const std::string& text);
    /// The tags of the position a tag belongs to: its latitude and longitude with their references (QuickTime's one
    /// tag alone); empty for a tag of no position.
    static std::vector<TagName> positionOf(const TagName& name);
    /// Of values from outside a file (texts by tag), the tags of each position they place beyond the globe, so that
    /// nothing of such a position is taken: each of its tags the values give, in name order.
    static std::vector<TagName> positionsBeyondTheGlobe(const std::map<TagName, std::string>& values);
};
