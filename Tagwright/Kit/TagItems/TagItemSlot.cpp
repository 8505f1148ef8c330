#include "Tagwright/Kit/TagItems/TagItemSlot.hpp"

#include <atomic>

namespace {

std::atomic<std::size_t> built{0};

} // namespace

const TagItem& TagItemSlot::item(const TagItemLiteral& literal) {
    std::call_once(once_, [&] {
        item_.emplace(literal.make());
        built.fetch_add(1, std::memory_order_relaxed);
    });
    return *item_;
}

std::size_t TagItemSlot::builtCount() {
    return built.load(std::memory_order_relaxed);
}
