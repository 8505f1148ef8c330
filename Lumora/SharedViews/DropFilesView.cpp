/*
 * Routes file drags to the owner's two handlers: entering asks canImportHandler, dropping runs
 * importHandler. Both go through offer, which answers with a copy or a refusal.
 */
#include "Lumora/SharedViews/DropFilesView.hpp"

#include "Lumora/Kestrel/Views/PasteboardFiles.hpp"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

DropFilesView::DropFilesView(QWidget* parent)
    : QWidget(parent) {
    setAcceptDrops(true);
}

namespace {

// Takes the drag as a copy when it carries local files that `handler` accepts.
void offer(QDropEvent& event, const DropFilesView::Handler& handler) {
    const QMimeData* data = event.mimeData();
    const auto files = data ? fileURLs(*data) : std::vector<std::filesystem::path>{};
    // An empty list stops here, so a handler can rely on getting at least one file.
    if (!files.empty() && handler(files)) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.ignore();
    }
}

} // namespace

void DropFilesView::dragEnterEvent(QDragEnterEvent* event) {
    offer(*event, canImportHandler);
}

// Moves follow only an accepted enter event, so the files are not checked again.
void DropFilesView::dragMoveEvent(QDragMoveEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DropFilesView::dropEvent(QDropEvent* event) {
    offer(*event, importHandler);
}
