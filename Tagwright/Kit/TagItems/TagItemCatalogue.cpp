/*
 * Builds one array of the catalogue's items and an open-addressing hash table over their names,
 * then answers look-ups from it. The constructor copies each name into one long string while it
 * fills the table. Insertion and look-up probe by the same rule, so the two loops must change
 * together. The static functions of TagItem read the shared instance.
 */
#include "Tagwright/Kit/TagItems/TagItemCatalogue.hpp"

#include "Tagwright/Kit/TagItems/TagText.hpp"

#include <bit>
#include <functional>
#include <string_view>

namespace {

// The table place comes from the low bits of the hash, so the upper half can tell apart names that
// meet at one place.
uint32_t checkOf(std::size_t hash) {
    return static_cast<uint32_t>(hash >> 32);
}

} // namespace

TagItemCatalogue::TagItemCatalogue(std::span<const TagItemSlot::Stream> streams) {
    std::size_t count = 0;
    for (const auto& stream : streams)
        count += stream.literals.size();
    items_.reserve(count);
    for (const auto& stream : streams)
        for (std::size_t position = 0; position < stream.literals.size(); ++position)
            items_.push_back(stream.slots[position].make(stream.literals[position]));
    // At most half full, so that a probe ends after about two places.
    table_.resize(std::bit_ceil(2 * items_.size() + 1));
    // The size is a power of two, so the mask wraps a probe: 3 items give bit_ceil(7) = 8 places
    // and mask 7.
    mask_ = table_.size() - 1;
    spans_.reserve(items_.size());
    for (std::size_t position = 0; position < items_.size(); ++position) {
        const TagName& name = items_[position].name;
        spans_.push_back({static_cast<uint32_t>(names_.size()), static_cast<uint32_t>(name.stream.rawValue.size()),
                          static_cast<uint32_t>(name.key.rawValue.size())});
        names_ += name.stream.rawValue;
        names_ += name.key.rawValue;
        const std::size_t hash = std::hash<TagName>{}(name);
        for (std::size_t place = hash & mask_;; place = (place + 1) & mask_) {
            Entry& entry = table_[place];
            // An equal name overwrites the earlier entry, so the later item wins. Position 0 marks
            // an empty place, hence the plus one.
            if (entry.position == 0 || (entry.check == checkOf(hash) && matches(entry.position - 1, name))) {
                entry = {static_cast<uint32_t>(position + 1), checkOf(hash)};
                break;
            }
        }
    }
}

bool TagItemCatalogue::matches(std::size_t position, const TagName& name) const {
    const Span& span = spans_[position];
    const std::string_view names(names_);
    return TagText::equal(names.substr(span.offset + span.streamLength, span.keyLength), name.key.rawValue) &&
           TagText::equal(names.substr(span.offset, span.streamLength), name.stream.rawValue);
}

const TagItem* TagItemCatalogue::item(const TagName& name) const {
    const std::size_t hash = std::hash<TagName>{}(name);
    for (std::size_t place = hash & mask_;; place = (place + 1) & mask_) {
        const Entry& entry = table_[place];
        // There are more places than items, so an empty one ends the probe for an unknown name.
        if (entry.position == 0)
            return nullptr;
        if (entry.check == checkOf(hash) && matches(entry.position - 1, name))
            return &items_[entry.position - 1];
    }
}

const std::vector<TagItem>& TagItem::allCases() {
    return TagItemCatalogue::shared().items();
}

const TagItem* TagItem::item(const TagName& name) {
    return TagItemCatalogue::shared().item(name);
}
