/*
 * Narrows the hit tests of a list view from whole cells to the images drawn in them, by handing
 * each cell's rectangle to the delegate. Clicks, double clicks and rubber bands take this path,
 * while key presses raise a flag that sends selection through the base class unchanged.
 */
#include "Lumora/FileBrowser/ImageCollectionView.hpp"

#include "Lumora/FileBrowser/ImageCollectionViewItem.hpp"

#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

ImageCollectionView::ImageCollectionView(ImageCollectionViewItem* item, QSize cellSize, QWidget* parent)
    : QListView(parent)
    , item_(item) {
    // Setting the delegate does not make the view its owner; the parent does, so the item is
    // destroyed with the view.
    item_->setParent(this);
    setItemDelegate(item_);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setGridSize(cellSize);
    setIconSize(cellSize);
    setSpacing(0);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionRectVisible(true);
}

QModelIndex ImageCollectionView::indexAt(const QPoint& point) const {
    const QModelIndex index = QListView::indexAt(point);
    if (!index.isValid() || !item_->containsPoint(visualRect(index), index, point))
        return {};
    return index;
}

int ImageCollectionView::layoutWidth() const {
    int width = maximumViewportSize().width();
    // The maximum size leaves out a scroll bar that always shows; one shown as needed is left out here.
    if (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded) {
        // With a maximum viewport of 800, a 15 point scroll bar and a 1 point frame drawn around
        // the contents only, the result is 800 - 15 - 2 = 783.
        width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
        if (style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this)) {
            QStyleOption option;
            option.initFrom(this);
            width -= 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option);
        }
    }
    return width;
}

void ImageCollectionView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!model() || !selectionModel())
        return;
    // The item a key moves to may not be drawn yet: its picture is still loading or it is out of view.
    if (selectingByKey_)
        return QListView::setSelection(rect, command);
    // A band dragged up or to the left arrives with negative width or height, which would spoil
    // the intersection tests.
    const QRect band = rect.normalized();
    QItemSelection selection;
    for (int row = 0; row < model()->rowCount(rootIndex()); ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        const QRect cell = visualRect(index);
        if (cell.intersects(band) && item_->intersectsRect(cell, index, band))
            selection.select(index, index);
    }
    // An empty selection is still passed on: with a command that clears first, a click in a margin
    // thereby deselects everything.
    selectionModel()->select(selection, command);
}

void ImageCollectionView::keyPressEvent(QKeyEvent* event) {
    // The base class calls setSelection while it handles the key, so the flag has to be up for
    // exactly this call; left up, it would make later rubber bands select by whole cells.
    selectingByKey_ = true;
    QListView::keyPressEvent(event);
    selectingByKey_ = false;
}

void ImageCollectionView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // With an action set, a left double click on an image ends here and the base class does not
    // see it, so its own double-click signal is not sent for it.
    if (index.isValid() && event->button() == Qt::LeftButton && item_->doubleAction) {
        item_->doubleAction(index);
        event->accept();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void ImageCollectionView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // The selection border takes its colour from the focus, so the visible items are repainted
    // when focus comes or goes.
    viewport()->update();
}

void ImageCollectionView::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    viewport()->update();
}
