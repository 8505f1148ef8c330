/*
 * Filters the events of the overlay's parent and lays the overlay out again on each resize; being
 * the overlay's child, the helper is deleted with it.
 */
#include "Lumora/Scrim/OverlayGeometry.hpp"

#include <QEvent>

OverlayGeometry::OverlayGeometry(QWidget* overlay, Placement placement)
    : QObject(overlay)
    , overlay_(overlay)
    , placement_(placement) {
    if (QWidget* window = overlay->parentWidget())
        window->installEventFilter(this);
    place();
}

bool OverlayGeometry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == overlay_->parentWidget() && event->type() == QEvent::Resize)
        place();
    // The event is only watched, so the window still handles its own resize.
    return false;
}

void OverlayGeometry::place() {
    const QWidget* window = overlay_->parentWidget();
    if (!window)
        return;
    if (placement_ == Placement::cover) {
        overlay_->setGeometry(window->rect());
    } else {
        // A 180 by 180 overlay in an 800 by 600 window lands at (310, 210).
        const QSize size = overlay_->sizeHint().expandedTo(overlay_->minimumSize());
        overlay_->setGeometry(
            QRect(QPoint(0, 0), size).translated(window->rect().center() - QRect(QPoint(0, 0), size).center()));
    }
    overlay_->raise();
}
