#pragma once

#include "Tagwright/Kit/TagItems/TagItem.hpp"
#include "Tagwright/Kit/TagItems/TagItemLiteral.hpp"

#include <cstddef>
#include <mutex>
#include <optional>

/// The place of one generated catalogue item: the item is built from its literal on first use, exactly once, on
/// whichever thread comes first; concurrent first users wait for that build. Constant-initialised, so a stream's
/// slots cost nothing at load time.
class TagItemSlot {
public:
    constexpr TagItemSlot() = default;

    const TagItem& item(const TagItemLiteral& literal);

    /// How many catalogue items this process has built so far.
    static std::size_t builtCount();

private:
    std::once_flag once_;
    std::optional<TagItem> item_;
};
