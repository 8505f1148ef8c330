#pragma once

#include <concepts>
#include <functional>
#include <string>

/// A test of one text during a comparison search; it may throw, which ends the search.
using TagComparatorPredicate = std::function<bool(const std::string&)>;

/// A part of a comparison that a search narrows: `filter` gives a new object of the same kind holding only what
/// passes the predicate, and throws only what the predicate throws.
template <class T>
concept TagComparatorSearchable = requires(const T& searchable, const TagComparatorPredicate& predicate) {
    { *searchable.filter(predicate) } -> std::convertible_to<const T&>;
};
