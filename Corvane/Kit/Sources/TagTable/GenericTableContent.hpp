#pragma once

#include "Platform/IndexSet.hpp"

#include <concepts>
#include <vector>

/// A table's snapshot: the request it was built from, its rows in display order and the selected rows. Built
/// whole from a request, synchronously, and never changed once a table has stored it.
template <class C>
concept GenericTableContent = std::copyable<C> && requires(const C& content, const typename C::TableRequest& request) {
    typename C::TableRequest;
    typename C::TableEntry;
    C(request);
    { content.request } -> std::convertible_to<const typename C::TableRequest&>;
    { content.entries } -> std::convertible_to<const std::vector<typename C::TableEntry>&>;
    { content.selection } -> std::convertible_to<const platform::IndexSet&>;
};
