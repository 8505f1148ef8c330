#pragma once

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"

#include <string>
#include <unordered_set>
#include <vector>

/// The fixed rows of the media type table, in table order. Reach them through `MediaType`.
class MediaTypeTable {
public:
    MediaTypeTable() = delete;

    /// A copy of the 291 rows; the rows themselves are built once, on first use, from any thread.
    static std::vector<MediaType> rows();
    /// The formats among the rows that cameras write as raw images.
    static const std::unordered_set<std::string>& cameraRawFormats();
};
