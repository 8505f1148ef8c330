/*
 * A table view that leaves the decisions about keys, dragged data and drops to its bar and keeps
 * the geometry and the drawing of the drop mark for itself. During a drag, the pointer position
 * becomes a DropPosition, the bar says which actions it allows there, and the result is stored in
 * indicator_ for paintEvent to draw. The bar is held weakly, so every use locks it first; once it
 * is gone, keys get the table's default handling and drags and drops are refused.
 */
#include "Lumora/EditorWindow/FileListTableView.hpp"

#include "Lumora/EditorWindow/EditorFileListBarController.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"

#include <QDrag>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>

FileListTableView::FileListTableView(std::weak_ptr<EditorFileListBarController> bar, QWidget* parent)
    : QTableView(parent)
    , bar_(std::move(bar)) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionsMovable(false);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Qt's own indicator is off because paintEvent draws one from indicator_; with both on, two
    // marks could appear.
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
}

// The outer quarters of a cell mean a gap between rows and the middle means the row itself. For
// row 2 with a cell from y 48 to 71, the margin is 6: 48 to 53 gives above row 2, 54 to 65 gives
// on row 2, and 66 to 71 gives above row 3. A point outside the cells gives the row count, the
// place after the last row.
FileListTableView::DropPosition FileListTableView::dropPosition(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    const int rows = model() ? model()->rowCount() : 0;
    if (!index.isValid())
        return {static_cast<std::size_t>(rows), DropOperation::above};
    const QRect cell = visualRect(index);
    const int margin = cell.height() / 4;
    const auto row = static_cast<std::size_t>(index.row());
    if (point.y() < cell.top() + margin)
        return {row, DropOperation::above};
    if (point.y() > cell.bottom() - margin)
        return {row + 1, DropOperation::above};
    return {row, DropOperation::on};
}

void FileListTableView::keyPressEvent(QKeyEvent* event) {
    if (const auto bar = bar_.lock(); bar && bar->keyDown(*event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void FileListTableView::startDrag(Qt::DropActions) {
    const auto bar = bar_.lock();
    if (!bar)
        return;
    auto data = bar->writeRows(selectedRows(*this));
    if (!data)
        return;
    auto* drag = new QDrag(this);
    // QDrag takes ownership of the data, hence the release.
    drag->setMimeData(data.release());
    // The bar moves the rows itself when they are dropped: whatever the drag answers, nothing is removed here.
    drag->exec(Qt::MoveAction);
}

Qt::DropActions FileListTableView::dropActions(const QDropEvent& event) const {
    const auto bar = bar_.lock();
    if (!bar || !event.mimeData())
        return Qt::IgnoreAction;
    return bar->validateDrop(*event.mimeData(), event.source() == this,
                             dropPosition(event.position().toPoint()).operation);
}

void FileListTableView::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void FileListTableView::dragMoveEvent(QDragMoveEvent* event) {
    const Qt::DropActions actions = dropActions(*event);
    if (actions == Qt::IgnoreAction) {
        showDropIndicator(std::nullopt);
        event->ignore();
        return;
    }
    // The proposed action is kept if the bar allows it; otherwise move is preferred to copy. If
    // only copy is allowed and move is proposed, the drop becomes a copy.
    if (!(actions & event->proposedAction()))
        event->setDropAction(actions & Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction);
    else
        event->setDropAction(event->proposedAction());
    event->accept();
    showDropIndicator(dropPosition(event->position().toPoint()));
}

void FileListTableView::dragLeaveEvent(QDragLeaveEvent* event) {
    showDropIndicator(std::nullopt);
    QTableView::dragLeaveEvent(event);
}

void FileListTableView::dropEvent(QDropEvent* event) {
    // Cleared before anything else, so no mark remains whether the drop is taken or refused.
    showDropIndicator(std::nullopt);
    const auto bar = bar_.lock();
    const Qt::DropActions actions = dropActions(*event);
    // acceptDrop comes last in the condition, so it runs only with a live bar, existing data and
    // an allowed action.
    if (!bar || actions == Qt::IgnoreAction ||
        !bar->acceptDrop(*event->mimeData(), dropPosition(event->position().toPoint()).row)) {
        event->ignore();
        return;
    }
    event->setDropAction(actions & event->proposedAction() ? event->proposedAction() : Qt::CopyAction);
    event->accept();
}

void FileListTableView::showDropIndicator(std::optional<DropPosition> position) {
    // Drag moves arrive often, so an unchanged position returns before it causes a repaint.
    if (indicator_.has_value() == position.has_value() &&
        (!position || (indicator_->row == position->row && indicator_->operation == position->operation)))
        return;
    indicator_ = position;
    viewport()->update();
}

void FileListTableView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (!indicator_ || !model())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    const int rows = model()->rowCount();
    const int row = static_cast<int>(indicator_->row);
    if (indicator_->operation == DropOperation::on) {
        // An outline drawn by drawRect reaches one pixel past the given width and height, hence
        // the subtraction.
        painter.drawRect(QRect(0, rowViewportPosition(row), viewport()->width() - 1, rowHeight(row) - 1));
        return;
    }
    // With three rows of height 24 and no scrolling, row 1 gives y 24, and row 3, past the end,
    // gives 48 + 24 = 72. An empty list has no row to measure, so the line sits at the top.
    const int y = rows == 0    ? 1
                  : row < rows ? rowViewportPosition(row)
                               : rowViewportPosition(rows - 1) + rowHeight(rows - 1);
    painter.drawLine(0, y, viewport()->width(), y);
}
