#pragma once

#include "Platform/IndexSet.hpp"

#include <optional>

class QListView;

/// What the zoomable image grids share: the item kept at the top left across a zoom or a resize, and the selection
/// a click proposes.
class ImageGridLayout {
public:
    ImageGridLayout() = delete;

    /// The first item (in order) of those shown whole or by more than 0.4 of their area, replaced by a later one
    /// only when that one lies neither lower nor further right.
    static std::optional<int> topLeftVisibleItem(const QListView& grid);
    /// Scrolls the item to the top of the grid, when it is one of its items.
    static void scrollToTop(QListView& grid, const std::optional<int>& item);
    /// The proposed items with the selected ones; with Shift, also the range from the last proposed to the first
    /// selected when it lies before them, else from the first proposed to the last selected.
    static platform::IndexSet shouldSelectItems(const platform::IndexSet& proposed, const platform::IndexSet& selected,
                                                bool shift);
};
