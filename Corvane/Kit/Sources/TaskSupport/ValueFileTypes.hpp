#pragma once

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"

#include <filesystem>
#include <unordered_set>
#include <vector>

// The file types the value import and export tasks take: the sidecars written by the system itself, and those the
// tool handles while the kit settings name it.

/// CSV and JSON, and every type of the kinds while the kit settings name the tool; read anew at each call.
std::unordered_set<MediaType> valueFileTypes(const std::vector<MediaKind>& toolKinds);
/// Whether the path's extension, upper-cased, is the format of one of the types.
bool isTypeOf(const std::unordered_set<MediaType>& types, const std::filesystem::path& url);
