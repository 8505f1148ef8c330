#pragma once

#include "Corvane/Kit/Sources/ValueModels/GPSLocation.hpp"
#include "Platform/Date.hpp"

#include <map>
#include <optional>

class TagEditor;

/// The place and the capture date that the tags of each Photos item's editor gave before an operation on the items'
/// copies: the new version of an item takes the place and the date the operation changed, and keeps the item's own
/// otherwise.
struct PreparedPhotoAssets {
    std::map<const TagEditor*, std::optional<GPSLocation>> locations;
    std::map<const TagEditor*, std::optional<platform::Date>> captureDates;
};
