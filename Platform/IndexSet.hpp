#pragma once

#include <algorithm>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <vector>

namespace platform {

/// A set of positions in a list, in ascending order.
using IndexSet = std::set<std::size_t>;

/// The positions from `start` up to `start + count`, exclusive.
inline IndexSet indexRange(std::size_t start, std::size_t count) {
    IndexSet indexes;
    for (std::size_t offset = 0; offset < count; ++offset)
        indexes.insert(start + offset);
    return indexes;
}

/// Removes the elements at the positions (counted before the removal). Throws std::out_of_range, changing nothing,
/// when a position lies outside the list.
template <class T> void removeElements(std::vector<T>& list, const IndexSet& indexes) {
    if (!indexes.empty() && *indexes.rbegin() >= list.size())
        throw std::out_of_range("Index set outside the list");
    std::size_t kept = 0;
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (indexes.count(index))
            continue;
        if (kept != index)
            list[kept] = std::move(list[index]);
        ++kept;
    }
    // Erased rather than resized: elements need not be default-constructible.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

/// Takes the elements at the positions out and puts them back, in their order, before the element that stood at
/// `destination` (a position counted before the move; the list's size: at the end). Throws std::out_of_range,
/// changing nothing, when a position or the destination lies outside the list.
template <class T> void moveElements(std::vector<T>& list, const IndexSet& indexes, std::size_t destination) {
    if (destination > list.size() || (!indexes.empty() && *indexes.rbegin() >= list.size()))
        throw std::out_of_range("Index set or destination outside the list");
    std::vector<T> moved;
    for (const auto index : indexes)
        moved.push_back(list[index]);
    const auto before = static_cast<std::size_t>(std::count_if(
        indexes.begin(), indexes.end(), [destination](std::size_t index) { return index < destination; }));
    removeElements(list, indexes);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(destination - before), moved.begin(), moved.end());
}

} // namespace platform
