#pragma once

#include "Tagwright/Kit/TagItems/TagItem.hpp"
#include "Tagwright/Kit/TagItems/TagItemSlot.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Every item of the generated catalogue in one array, made straight from the streams' literals (sharing their
/// slots' texts), and one hash index by name built with it: what `TagItem::allCases()` and `TagItem::item(name)`
/// read. Read-only once built; safe from any thread.
class TagItemCatalogue {
public:
    /// The items of the streams in the given order, each stream's in its own order.
    explicit TagItemCatalogue(std::span<const TagItemSlot::Stream> streams);

    TagItemCatalogue(const TagItemCatalogue&) = delete;
    TagItemCatalogue& operator=(const TagItemCatalogue&) = delete;

    /// The one catalogue, built on first use (generated).
    static const TagItemCatalogue& shared();

    const std::vector<TagItem>& items() const { return items_; }
    /// The item with this name, the later one where two items are equal; none when no item has it.
    const TagItem* item(const TagName& name) const;

private:
    /// One place of the open-addressing table: the position in `items_` plus one (0 when empty) and the upper half
    /// of the name's hash, which rules most other names out without reading anything else.
    struct Entry {
        uint32_t position = 0;
        uint32_t check = 0;
    };
    /// Where an item's stream text and key text stand in `names_`.
    struct Span {
        uint32_t offset = 0;
        uint32_t streamLength = 0;
        uint32_t keyLength = 0;
    };

    bool matches(std::size_t position, const TagName& name) const;

    std::vector<TagItem> items_;
    /// Every item's stream text and key text, one after the other, in item order: a look-up compares texts
    /// without reading the item.
    std::string names_;
    std::vector<Span> spans_;
    std::vector<Entry> table_;
    std::size_t mask_ = 0;
};
