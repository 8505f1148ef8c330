#pragma once

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"

#include <string>
#include <unordered_set>
#include <vector>

/// A file panel's patterns of the media types: each format as a lower-case extension (which the panel matches in
/// any letter case), sorted; the folder type, which has no format, is left out.
std::vector<std::string> panelFileTypes(const std::unordered_set<MediaType>& types);
