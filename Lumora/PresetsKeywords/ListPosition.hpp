#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

class EquatableObject;

/// The position of `item` in `list`, a list of shared pointers compared by identity, or none.
template <class List> std::optional<std::size_t> positionOf(const List& list, const EquatableObject* item) {
    const auto found =
        std::find_if(list.begin(), list.end(), [item](const auto& element) { return element.get() == item; });
    if (found == list.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}
