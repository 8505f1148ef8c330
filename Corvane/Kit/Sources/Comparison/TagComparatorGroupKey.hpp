#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <cstddef>
#include <functional>
#include <string>

/// The tag of one comparison row and whether its display text leaves the stream out. Equal and hashed by the name
/// only.
struct TagComparatorGroupKey {
    TagName name;
    bool hidesStream = false;

    /// The catalogue item's localized key, or the raw key for a name the catalogue lacks.
    std::string localizedKeyText() const;
    /// `TagItem::displayName` of the stream and `localizedKeyText()`.
    std::string localizedNameText() const;
    /// What the name column shows and searches match: `localizedKeyText()` when the stream is hidden, else
    /// `localizedNameText()`.
    std::string localizedText() const;

    bool operator==(const TagComparatorGroupKey& other) const { return name == other.name; }
};

template <> struct std::hash<TagComparatorGroupKey> {
    std::size_t operator()(const TagComparatorGroupKey& key) const noexcept { return std::hash<TagName>{}(key.name); }
};
