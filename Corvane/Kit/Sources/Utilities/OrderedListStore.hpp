#pragma once

#include "Platform/IndexSet.hpp"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

// The list changes the ordered stores (presets, preset groups, keywords, saved places) make in place. Each gives
// the positions to announce, or none when the input was empty and nothing is to be announced.
namespace OrderedListStore {

/// Inserts the elements before `position` (0 up to the count). Throws std::out_of_range with `message`, changing
/// nothing, for a position past the end.
template <class T>
std::optional<platform::IndexSet> insert(std::vector<T>& list, const std::vector<T>& elements, std::size_t position,
                                         const char* message) {
    if (elements.empty())
        return std::nullopt;
    if (position > list.size())
        throw std::out_of_range(message);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), elements.begin(), elements.end());
    return platform::indexRange(position, elements.size());
}

/// Removes the elements at the positions. Throws std::out_of_range, changing nothing, for a position outside.
template <class T> std::optional<platform::IndexSet> remove(std::vector<T>& list, const platform::IndexSet& indexes) {
    if (indexes.empty())
        return std::nullopt;
    platform::removeElements(list, indexes);
    return indexes;
}

} // namespace OrderedListStore
