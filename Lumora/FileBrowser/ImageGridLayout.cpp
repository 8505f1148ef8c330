/*
 * Finds an item to hold on to from the grid's current geometry and scrolls back to it by row,
 * which stays valid when item sizes change. Apart from that, it merges index sets for a click
 * without touching a grid.
 */
#include "Lumora/FileBrowser/ImageGridLayout.hpp"

#include <QListView>

#include <algorithm>
#include <utility>

std::optional<int> ImageGridLayout::topLeftVisibleItem(const QListView& grid) {
    if (!grid.model())
        return std::nullopt;
    const QRect visible = grid.viewport()->rect();
    std::optional<int> chosen;
    QRect chosenFrame;
    for (int row = 0; row < grid.model()->rowCount(grid.rootIndex()); ++row) {
        const QRect frame = grid.visualRect(grid.model()->index(row, grid.modelColumn(), grid.rootIndex()));
        const QRect shown = frame.intersected(visible);
        const double area = double(frame.width()) * frame.height();
        // An item 100 by 100 with 40 of its height showing is passed over, one with 41 counts.
        if (shown.isEmpty() || (shown != frame && double(shown.width()) * shown.height() <= 0.4 * area))
            continue;
        if (!chosen || (frame.x() <= chosenFrame.x() && frame.y() <= chosenFrame.y())) {
            chosen = row;
            chosenFrame = frame;
        }
    }
    return chosen;
}

void ImageGridLayout::scrollToTop(QListView& grid, const std::optional<int>& item) {
    if (!item || !grid.model() || *item < 0 || *item >= grid.model()->rowCount(grid.rootIndex()))
        return;
    // Scrolling relies on item positions, and the view may have put off its layout after a size
    // change, so it is laid out first.
    grid.doItemsLayout();
    grid.scrollTo(grid.model()->index(*item, grid.modelColumn(), grid.rootIndex()), QAbstractItemView::PositionAtTop);
}

platform::IndexSet ImageGridLayout::shouldSelectItems(const platform::IndexSet& proposed,
                                                      const platform::IndexSet& selected, bool shift) {
    platform::IndexSet chosen = proposed;
    chosen.insert(selected.begin(), selected.end());
    // The range below reads the first and last elements, which an empty set does not have.
    if (!shift || selected.empty() || proposed.empty())
        return chosen;
    const std::size_t lastProposed = *proposed.rbegin();
    const std::size_t firstSelected = *selected.begin();
    // With 5 and 7 selected, Shift and a proposed 2 add 2 to 5, giving 2, 3, 4, 5, 7. A proposed 9
    // gives the pair 9 and 7, in falling order, which is why the loop sorts its ends.
    const auto [from, to] = lastProposed < firstSelected ? std::pair(lastProposed, firstSelected)
                                                         : std::pair(*proposed.begin(), *selected.rbegin());
    for (std::size_t index = std::min(from, to); index <= std::max(from, to); ++index)
        chosen.insert(index);
    return chosen;
}
