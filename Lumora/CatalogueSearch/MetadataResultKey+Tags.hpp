#pragma once

#include "Platform/Larder/MetadataResultKey.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <map>

/// The QuickTime tag each result key fills, for the 28 keys that have one; made once, safe from any thread.
const std::map<platform::MetadataResultKey, TagItem>& resultKeyTagItems();

/// The key's tag, none for the keys without one ("{Composer}" and the service identifiers).
const TagItem* tagItem(platform::MetadataResultKey key);
