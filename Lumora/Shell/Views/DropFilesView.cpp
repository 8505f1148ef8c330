/*
 * Accepts dragged files in two steps: canImportHandler decides on entry whether they are welcome,
 * and importHandler takes them on the drop.
 */
#include "Lumora/Shell/Views/DropFilesView.hpp"

#include "Lumora/Kestrel/Views/PasteboardFiles.hpp"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

DropFilesView::DropFilesView(QWidget* parent)
    : QWidget(parent) {
    setAcceptDrops(true);
}

void DropFilesView::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    const auto files = data ? fileURLs(*data) : std::vector<std::filesystem::path>{};
    if (!files.empty() && canImportHandler(files)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void DropFilesView::dragMoveEvent(QDragMoveEvent* event) {
    // Accepts without asking again, as Qt sends moves only after the entry was accepted.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DropFilesView::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    const auto files = data ? fileURLs(*data) : std::vector<std::filesystem::path>{};
    // The files are read anew from the drop, and importHandler's result decides whether the drag
    // source sees it accepted.
    if (!files.empty() && importHandler(files)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}
