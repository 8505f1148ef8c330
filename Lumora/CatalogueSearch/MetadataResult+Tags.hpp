#pragma once

#include "Platform/Larder/MetadataResult.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <string>
#include <utility>
#include <vector>

/// The result's line in the result lists: its name (else the series name, when a text), led by "2x5 - " when the
/// season and episode are integers.
std::string displayTitle(const platform::MetadataResult& result);
/// The show keys for a show, else the movie keys.
const std::vector<platform::MetadataResultKey>& sortedKeys(const platform::MetadataResult& result);
/// Each tag and the default text of its value, in the order of `sortedKeys`; keys without a tag and values whose
/// text is blank are left out.
std::vector<std::pair<TagItem, std::string>> sortedValues(const platform::MetadataResult& result);
