#pragma once

#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// The literal form of one catalogue item in the generated sources: constant data from which the item is built
/// on first use (`TagItemSlot`). The stream's text is also the item's table name.
struct TagItemLiteral {
    /// The generated function that yields one item.
    using Accessor = const TagItem& (*)();

    int64_t index;
    std::string_view stream;
    std::string_view key;
    TagType type;
    std::span<const std::string_view> choices;
    int64_t count;
    bool isList;
    bool isWritable;
    bool isFlatten;
    bool isBinary;
    bool isUnsafe;

    /// Copies of the items that the accessors yield, in their order.
    static std::vector<TagItem> collect(std::span<const Accessor> accessors);
};
