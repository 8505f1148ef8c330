/*
 * Copies items out of their accessors, and a first call may build the item.
 */
#include "Tagwright/Kit/TagItems/TagItemLiteral.hpp"

std::vector<TagItem> TagItemLiteral::collect(std::span<const Accessor> accessors) {
    std::vector<TagItem> items;
    items.reserve(accessors.size());
    for (const auto accessor : accessors)
        items.push_back(accessor());
    return items;
}
