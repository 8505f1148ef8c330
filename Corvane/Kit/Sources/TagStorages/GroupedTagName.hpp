#pragma once

#include "Corvane/Kit/Sources/TagStorages/ValueGroup.hpp"
#include "Tagwright/Kit/TagItems/TagKey.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <optional>
#include <string>
#include <string_view>

/// A tag name with the group its value sits in, as value sidecars, CSV tables and copied tag lines name it: the
/// group's text form, a colon and the key ("EXIF:IFD0:Make", "XMP:XMP-aux:LensInfo", "EXIF:IFD1:Compression"), or
/// the plain name ("EXIF:Make") where no group is known.
struct GroupedTagName {
    ValueGroup place;
    TagKey key;

    TagName name() const { return TagName(place.stream, key); }
    std::string rawValue() const { return place.rawValue() + ":" + key.rawValue; }

    /// Parses the text form: the key after the last colon and the group before it, as `ValueGroup::fromRaw` reads
    /// it, blanks around each part trimmed; a plain name reads as a name without a group. None for a text without a
    /// colon or a group text that names no group.
    static std::optional<GroupedTagName> fromRaw(std::string_view text);

    bool operator==(const GroupedTagName&) const = default;
};
