#include "Tagwright/Kit/TagItems/TagItemSlot.hpp"

#include <atomic>

namespace {

std::atomic<std::size_t> built{0};

} // namespace

const TagItem& TagItemSlot::item(const TagItemLiteral& literal) {
    std::call_once(once_, [&] {
        item_.emplace(make(literal));
        built.fetch_add(1, std::memory_order_relaxed);
    });
    return *item_;
}

TagItem TagItemSlot::make(const TagItemLiteral& literal) {
    // The texts live as long as the slot, that is as long as the process: copies hold them without owning them.
    return TagItem(literal.index, TagName(std::string(literal.stream), std::string(literal.key)), literal.type,
                   std::vector<std::string>(literal.choices.begin(), literal.choices.end()), literal.count,
                   literal.isList, literal.isWritable, literal.isFlatten, literal.isBinary, literal.isUnsafe,
                   std::string(literal.stream), std::shared_ptr<TagItemTexts>(std::shared_ptr<void>(), &texts_));
}

std::size_t TagItemSlot::builtCount() {
    return built.load(std::memory_order_relaxed);
}
