/*
 * Routes the grid's keys, Shift-clicks, drags and drops to handlers its owner sets, and works
 * without them. Keys and clicks that no handler takes go on to the base grid, whereas drags and
 * drops are handled here alone. Entering, moving and dropping share one check, acceptsDrag(),
 * which also sets the drop action on the event.
 */
#include "Lumora/FileBrowser/FileCollectionView.hpp"

#include "Lumora/FileBrowser/FileCollectionViewItem.hpp"

#include "Lumora/Kestrel/Views/CurrentEvent.hpp"

#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

FileCollectionView::FileCollectionView(QSize cellSize, std::shared_ptr<FileThumbnailLoader> loader, QWidget* parent)
    : ImageCollectionView(new FileCollectionViewItem(std::move(loader)), cellSize, parent) {
    // The item is created before the view exists, so it can be told of the view only here.
    fileItem()->setView(this);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setViewportMargins(contentInset, contentInset, contentInset, contentInset);
}

FileCollectionViewItem* FileCollectionView::fileItem() const {
    // The unchecked cast relies on the item being the one the constructor passed to the base.
    return static_cast<FileCollectionViewItem*>(item());
}

void FileCollectionView::keyPressEvent(QKeyEvent* event) {
    if (keyHandler && keyHandler(*event))
        return event->accept();
    ImageCollectionView::keyPressEvent(event);
}

void FileCollectionView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // The handler comes last in the condition, so it runs only for a left click on an item with
    // Shift held. When it answers false, the click selects as usual.
    if (index.isValid() && event->button() == Qt::LeftButton &&
        CurrentEvent::modifierFlags().testFlag(Qt::ShiftModifier) && shiftClickHandler &&
        shiftClickHandler(index.row()))
        return event->accept();
    ImageCollectionView::mousePressEvent(event);
}

void FileCollectionView::startDrag(Qt::DropActions) {
    if (!dragWriter)
        return;
    auto data = dragWriter();
    // The writer may return null, and then no drag begins.
    if (!data)
        return;
    auto* drag = new QDrag(this);
    // QDrag takes ownership of the data, hence the release.
    drag->setMimeData(data.release());
    // Only a move is offered, and the resulting action is ignored: no row is removed here, so
    // changing the list is up to whoever takes the drop.
    drag->exec(Qt::MoveAction);
}

// In a grid of 10 items, a point on item 4 gives 4 and a point on no item, even in a gap between
// two, gives 10. Without a model the row is 0.
std::size_t FileCollectionView::dropRow(const QPoint& point) const {
    const QModelIndex index = QListView::indexAt(point);
    if (index.isValid())
        return static_cast<std::size_t>(index.row());
    return model() ? static_cast<std::size_t>(model()->rowCount(rootIndex())) : 0;
}

bool FileCollectionView::acceptsDrag(QDropEvent& event) const {
    const Qt::DropActions actions =
        dropValidator && event.mimeData() ? dropValidator(*event.mimeData(), event.source() == this) : Qt::IgnoreAction;
    if (actions == Qt::IgnoreAction)
        return false;
    // A proposed copy stays a copy if the validator allows it and becomes a move if only moving is
    // allowed. The callers then use accept(), since acceptProposedAction() would put the proposal
    // back.
    event.setDropAction(actions.testFlag(event.proposedAction()) ? event.proposedAction() : Qt::MoveAction);
    return true;
}

void FileCollectionView::dragEnterEvent(QDragEnterEvent* event) {
    if (acceptsDrag(*event))
        event->accept();
    else
        event->ignore();
}

void FileCollectionView::dragMoveEvent(QDragMoveEvent* event) {
    if (acceptsDrag(*event))
        event->accept();
    else
        event->ignore();
}

void FileCollectionView::dropEvent(QDropEvent* event) {
    // The check runs again at the drop to set the final action, and it must come first: it is what
    // ensures that the data passed to the acceptor is not null.
    if (acceptsDrag(*event) && dropAcceptor && dropAcceptor(*event->mimeData(), dropRow(event->position().toPoint())))
        event->accept();
    else
        event->ignore();
}
