/*
 * Passes key presses, loss of activation and closing to the handlers given at construction,
 * skipping empty ones, and lets the mouse drag the frameless window.
 */
#include "Lumora/FileBrowser/QuickLookWindow.hpp"

#include <QKeyEvent>
#include <QMouseEvent>

QuickLookWindow::QuickLookWindow(Handlers handlers)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , handlers_(std::move(handlers)) {
    setObjectName(QStringLiteral("QuickLookWindow"));
}

void QuickLookWindow::keyPressEvent(QKeyEvent* event) {
    if (handlers_.keyDown && handlers_.keyDown(event->key()))
        return event->accept();
    QWidget::keyPressEvent(event);
}

void QuickLookWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && handlers_.didResignKey)
        handlers_.didResignKey();
}

void QuickLookWindow::closeEvent(QCloseEvent* event) {
    if (handlers_.willClose)
        handlers_.willClose();
    QWidget::closeEvent(event);
}

void QuickLookWindow::mousePressEvent(QMouseEvent* event) {
    // Distance from the window's corner to the pointer: a press at (310, 220) on a window at (300,
    // 200) keeps (10, 20), and subtracting it on each move keeps the same point under the pointer.
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QWidget::mousePressEvent(event);
}

void QuickLookWindow::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - dragOffset_);
    QWidget::mouseMoveEvent(event);
}
