#pragma once

#include "Lumora/FileBrowser/MetadataFileListSort.hpp"

#include <concepts>
#include <optional>

/// The sort of the file list that a table column offers for its cell class: the class's own static
/// `makeFileSort(descending)` when it declares one, else none. The base of the file-table cells declares none,
/// so a cell class offers a sort only by declaring it.
template <class Cell> std::optional<MetadataFileListSort> makeFileSort(bool descending) {
    if constexpr (requires {
                      { Cell::makeFileSort(descending) } -> std::convertible_to<std::optional<MetadataFileListSort>>;
                  })
        return Cell::makeFileSort(descending);
    else
        return std::nullopt;
}
