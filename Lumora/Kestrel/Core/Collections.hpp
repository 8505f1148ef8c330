#pragma once

#include "Platform/IndexSet.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// The text, or none when it holds nothing but white space and line breaks.
std::optional<std::string> nonBlank(const std::string& text);

/// The positions of the elements that satisfy `predicate`.
template <class T, class Predicate> platform::IndexSet indexes(const std::vector<T>& list, Predicate predicate) {
    platform::IndexSet found;
    for (std::size_t index = 0; index < list.size(); ++index)
        if (predicate(list[index]))
            found.insert(index);
    return found;
}

/// The elements at the positions, in order; positions outside the list are left out.
template <class T> std::vector<T> at(const std::vector<T>& list, const platform::IndexSet& positions) {
    std::vector<T> elements;
    for (const auto index : positions)
        if (index < list.size())
            elements.push_back(list[index]);
    return elements;
}

/// `transform` of each position, in order.
template <class Transform> auto mapIndexSet(const platform::IndexSet& positions, Transform transform) {
    std::vector<decltype(transform(std::size_t{}))> results;
    for (const auto index : positions)
        results.push_back(transform(index));
    return results;
}

/// The results of `transform` over the positions that are not none, in order.
template <class Transform> auto compactMapIndexSet(const platform::IndexSet& positions, Transform transform) {
    std::vector<typename decltype(transform(std::size_t{}))::value_type> results;
    for (const auto index : positions)
        if (auto result = transform(index))
            results.push_back(std::move(*result));
    return results;
}

/// A map with the key and value that `entry` gives for each element (a later element wins a key).
template <class T, class Entry> auto mapEntries(const std::vector<T>& list, Entry entry) {
    using Pair = decltype(entry(list.front()));
    std::map<typename Pair::first_type, typename Pair::second_type> entries;
    for (const auto& element : list) {
        auto [key, value] = entry(element);
        entries.insert_or_assign(std::move(key), std::move(value));
    }
    return entries;
}
