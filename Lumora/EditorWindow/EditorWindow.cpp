/*
 * Turns key and resize events into calls on the controller, which is held weakly and locked at
 * each use, so an event after its end does nothing here; a burst of resize events becomes one
 * start call and one end call.
 */
#include "Lumora/EditorWindow/EditorWindow.hpp"

#include "Lumora/EditorWindow/EditorWindowController.hpp"

#include <QKeyEvent>

EditorWindow::EditorWindow(const std::shared_ptr<EditorWindowController>& owner)
    : controller_(owner) {
    resizeEnd_.setSingleShot(true);
    resizeEnd_.setInterval(250);
    QObject::connect(&resizeEnd_, &QTimer::timeout, this, [this] {
        resizing_ = false;
        if (const auto controller = controller_.lock())
            controller->windowDidEndLiveResize();
    });
}

void EditorWindow::keyPressEvent(QKeyEvent* event) {
    const auto controller = controller_.lock();
    if (controller && controller->keyDown(*event))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

void EditorWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Only a resize of the shown window is the user's.
    if (!isVisible())
        return;
    if (!resizing_) {
        resizing_ = true;
        if (const auto controller = controller_.lock())
            controller->windowWillStartLiveResize();
    }
    // Each event restarts the 250 ms: events at 0, 100 and 300 ms give one end, at 550 ms.
    resizeEnd_.start();
}
