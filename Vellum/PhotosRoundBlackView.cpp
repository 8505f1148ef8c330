/*
 * Paints a rounded, translucent ground for controls and lets a press on it drag the window.
 */
#include "Vellum/PhotosRoundBlackView.hpp"

#include "Lumora/SharedViews/BackgroundViews.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

PhotosRoundBlackView::PhotosRoundBlackView(QWidget* parent)
    : QWidget(parent) {
    setAcceptDrops(false);
}

QColor PhotosRoundBlackView::fillColor() {
    return QColor::fromRgbF(0.2f, 0.2f, 0.2f, 0.9f);
}

void PhotosRoundBlackView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(path, fillColor());
}

void PhotosRoundBlackView::mousePressEvent(QMouseEvent* event) {
    // A press that moves no window goes to QWidget, which ignores it, so that the parent widget
    // gets it.
    if (!moveWindowByBackground(*this, *event))
        QWidget::mousePressEvent(event);
}
