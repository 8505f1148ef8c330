/*
 * Paints the last video frame it was given, centred on black.
 */
#include "Lumora/FileBrowser/QuickLookVideoView.hpp"

#include <QPainter>

QuickLookVideoView::QuickLookVideoView(QWidget* parent)
    : QWidget(parent) {
    // Qt skips erasing the background, so paintEvent() has to fill the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QuickLookVideoView::setFrame(const QVideoFrame& frame) {
    frame_ = frame;
    update();
}

void QuickLookVideoView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!frame_.isValid() || frame_.size().isEmpty())
        return;
    // A 1920x1080 frame in a 500x400 view becomes 500x281.25, with black above and below.
    QRectF fitted(QPointF(), QSizeF(frame_.size()).scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(QRectF(rect()).center());
    QVideoFrame::PaintOptions options;
    options.aspectRatioMode = Qt::KeepAspectRatio;
    options.backgroundColor = Qt::black;
    frame_.paint(&painter, fitted, options);
}
