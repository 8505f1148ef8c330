#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>

/// One rule of a tag synchronisation: copy the value of the tag `from` into the tag `to`.
/// JSON: an object with the members "from" and "to", each a tag name in its text form.
struct TagSyncPair {
    TagName from;
    TagName to;

    TagSyncPair() = default;
    TagSyncPair(TagName from_, TagName to_)
        : from(std::move(from_))
        , to(std::move(to_)) {}

    bool operator==(const TagSyncPair&) const = default;
};

template <> struct std::hash<TagSyncPair> { std::size_t operator()(const TagSyncPair& pair) const noexcept; };

void to_json(nlohmann::json& json, const TagSyncPair& pair);
/// Reads "from", then "to"; a missing member, a member that is not a text or a text without a colon throws.
void from_json(const nlohmann::json& json, TagSyncPair& pair);
