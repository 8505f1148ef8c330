/*
 * Lets presses on a window's backdrop drag the window. All three views pass their presses to
 * moveWindowByBackground, which asks the window system to take over. When it does not, the colour
 * and image views fall back to their base class, while the button keeps the press either way.
 */
#include "Lumora/SharedViews/BackgroundViews.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

bool moveWindowByBackground(QWidget& widget, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return false;
    // The handle is null until the top-level widget has a native window; the press then counts as
    // not taken.
    QWindow* window = widget.window()->windowHandle();
    return window && window->startSystemMove();
}

BackgroundControlColor::BackgroundControlColor(QWidget* parent)
    : QWidget(parent) {
    setAcceptDrops(false);
}

void BackgroundControlColor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
}

void BackgroundControlColor::mousePressEvent(QMouseEvent* event) {
    if (!moveWindowByBackground(*this, *event))
        QWidget::mousePressEvent(event);
}

BackgroundImageView::BackgroundImageView(QWidget* parent)
    : QLabel(parent) {
    setAcceptDrops(false);
}

void BackgroundImageView::mousePressEvent(QMouseEvent* event) {
    if (!moveWindowByBackground(*this, *event))
        QLabel::mousePressEvent(event);
}

BackgroundButton::BackgroundButton(QWidget* parent)
    : QPushButton(parent) {
    setAcceptDrops(false);
    setFocusPolicy(Qt::NoFocus);
}

void BackgroundButton::mousePressEvent(QMouseEvent* event) {
    // QPushButton's own handler is not called, so the mouse never pushes the button down or emits
    // clicked.
    moveWindowByBackground(*this, *event);
    event->accept();
}

void BackgroundButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void BackgroundButton::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}
