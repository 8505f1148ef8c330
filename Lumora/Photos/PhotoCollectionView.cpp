/*
 * Lays the items out as a grid that fills the width, finds which of them are in view, and settles
 * what a click selects. A change of item size, spacing or view width ends in `applyLayout()`,
 * which turns it into the icon and grid sizes of the base view. Each paint first hands the visible
 * items to the item that draws them, so it knows them before the base class paints.
 */
#include "Lumora/Photos/PhotoCollectionView.hpp"

#include "Lumora/Photos/PhotoCollectionViewItem.hpp"

#include <QItemSelectionModel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

PhotoCollectionView::PhotoCollectionView(PhotoCollectionViewItem* item, QSize cellSize, QWidget* parent)
    : ImageCollectionView(item, cellSize, parent)
    , itemSize_(cellSize) {
    item->setView(this);
}

// The cast is unchecked: it relies on `item()` still being the one given to the constructor.
PhotoCollectionViewItem* PhotoCollectionView::photoItem() const {
    return static_cast<PhotoCollectionViewItem*>(item());
}

void PhotoCollectionView::setItemSize(QSizeF size) {
    itemSize_ = size;
    applyLayout();
}

void PhotoCollectionView::setMinimumInteritemSpacing(double spacing) {
    interitemSpacing_ = spacing;
    applyLayout();
}

void PhotoCollectionView::setMinimumLineSpacing(double spacing) {
    lineSpacing_ = spacing;
    applyLayout();
}

int PhotoCollectionView::columnCount() const {
    const double step = itemSize_.width() + interitemSpacing_;
    if (step <= 0)
        return 1;
    // A row of n items has n - 1 gaps, so one gap is added to the width before dividing: a width
    // of 500, items of 100 and a gap of 10 give 510 / 110, so 4 columns. The minimum of 1 keeps
    // the division in `applyLayout()` valid.
    return std::max(1, static_cast<int>(std::floor((layoutWidth() + interitemSpacing_) / step)));
}

void PhotoCollectionView::applyLayout() {
    // The items fill the width as a flow layout spreads them: equal cells in whole pixels, the list view wrapping a
    // row whose last cell would reach the last pixel.
    const QSize item(static_cast<int>(std::floor(itemSize_.width())), static_cast<int>(std::floor(itemSize_.height())));
    const int columns = columnCount();
    // The leftover width is shared among the cells: with the same numbers, 499 / 4 makes each 124
    // wide around an item of 100.
    const int cellWidth = std::max(item.width(), (layoutWidth() - 1) / columns);
    const QSize cell(cellWidth, item.height() + static_cast<int>(std::ceil(lineSpacing_)));
    if (iconSize() != item)
        setIconSize(item);
    if (gridSize() != cell)
        setGridSize(cell);
}

std::vector<std::pair<QModelIndex, QRect>> PhotoCollectionView::visibleItems() const {
    std::vector<std::pair<QModelIndex, QRect>> visible;
    if (!model())
        return visible;
    const QRect area = viewport()->rect();
    const int rows = model()->rowCount(rootIndex());
    const auto rect = [&](int row) { return visualRect(model()->index(row, modelColumn(), rootIndex())); };
    // Rows are laid out in order, row after row: the first visible one is the first whose bottom is in view.
    int low = 0;
    int high = rows;
    // Bisecting asks for few rectangles even in a large library; an empty model leaves `low` at 0
    // and the loop below does not run.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (rect(middle).bottom() < area.top())
            low = middle + 1;
        else
            high = middle;
    }
    for (int row = low; row < rows; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        const QRect cell = visualRect(index);
        if (cell.top() > area.bottom())
            break;
        if (cell.intersects(area))
            visible.emplace_back(index, cell);
    }
    return visible;
}

void PhotoCollectionView::paintEvent(QPaintEvent* event) {
    photoItem()->showItems(visibleItems());
    ImageCollectionView::paintEvent(event);
}

void PhotoCollectionView::resizeEvent(QResizeEvent* event) {
    ImageCollectionView::resizeEvent(event);
    applyLayout();
}

void PhotoCollectionView::mousePressEvent(QMouseEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!shouldSelectItems || event->button() != Qt::LeftButton || modifiers.testFlag(Qt::ControlModifier) ||
        !index.isValid() || selectionMode() == QAbstractItemView::NoSelection || !selectionModel())
        return ImageCollectionView::mousePressEvent(event);
    // Cleared before the callback runs, so that it finds the old selection only when Shift is
    // held.
    if (!modifiers.testFlag(Qt::ShiftModifier))
        selectionModel()->clearSelection();
    QItemSelection selection;
    for (const int row : shouldSelectItems({index.row()}, modifiers)) {
        const QModelIndex selected = model()->index(row, modelColumn(), rootIndex());
        if (selected.isValid())
            selection.select(selected, selected);
    }
    // An empty answer leaves nothing selected. The clicked item becomes current either way, and
    // `NoUpdate` keeps that from altering the selection just made.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    event->accept();
}
