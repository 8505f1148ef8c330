#pragma once

#include "Tagwright/Kit/TagItems/TagItem.hpp"
#include "Tagwright/Kit/TagItems/TagItemLiteral.hpp"
#include "Tagwright/Kit/TagItems/TagItemTexts.hpp"

#include <cstddef>
#include <mutex>
#include <optional>
#include <span>

/// The place of one generated catalogue item: the item is built from its literal on first use, exactly once, on
/// whichever thread comes first; concurrent first users wait for that build. It also holds the texts that the item
/// and every other item made of the literal share. Constant-initialised, so a stream's slots cost nothing at load
/// time.
class TagItemSlot {
public:
    /// The literals of one generated stream and their slots, position by position.
    struct Stream {
        std::span<const TagItemLiteral> literals;
        std::span<TagItemSlot> slots;
    };

    constexpr TagItemSlot() = default;

    const TagItem& item(const TagItemLiteral& literal);
    /// A new item of the literal, sharing this slot's texts; the slot's own item is left alone.
    TagItem make(const TagItemLiteral& literal);

    /// How many catalogue items this process has built so far through their slots.
    static std::size_t builtCount();

private:
    std::once_flag once_;
    std::optional<TagItem> item_;
    TagItemTexts texts_;
};
