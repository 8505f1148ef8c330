#pragma once

#include "Corvane/Kit/Sources/ValueModels/GPSLocation.hpp"

#include <map>
#include <optional>

class TagEditor;

/// The place that the tags of each Photos item's editor gave before an operation on the items' copies: the new
/// version of an item takes the place the operation changed, and keeps the item's own otherwise.
struct PreparedPhotoAssets {
    std::map<const TagEditor*, std::optional<GPSLocation>> locations;
};
