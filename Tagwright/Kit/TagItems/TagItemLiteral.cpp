#include "Tagwright/Kit/TagItems/TagItemLiteral.hpp"

TagItem TagItemLiteral::make() const {
    return TagItem(index, TagName(std::string(stream), std::string(key)), type,
                   std::vector<std::string>(choices.begin(), choices.end()), count, isList, isWritable, isFlatten,
                   isBinary, isUnsafe, std::string(stream));
}

std::vector<TagItem> TagItemLiteral::collect(std::span<const Accessor> accessors) {
    std::vector<TagItem> items;
    items.reserve(accessors.size());
    for (const auto accessor : accessors)
        items.push_back(accessor());
    return items;
}
