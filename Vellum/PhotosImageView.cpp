/*
 * Paints the picture, scaled and centred, over a black ground.
 */
#include "Vellum/PhotosImageView.hpp"

#include <QPainter>

PhotosImageView::PhotosImageView(QWidget* parent)
    : QWidget(parent) {
    // Qt then leaves out clearing the background, so paintEvent has to fill the whole rectangle
    // itself, with or without a picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PhotosImageView::setImage(std::optional<QImage> image) {
    image_ = image && !image->isNull() ? std::move(image) : std::nullopt;
    update();
}

QRectF PhotosImageView::fittedRect(const QSizeF& imageSize, const QRectF& bounds) {
    if (imageSize.isEmpty() || bounds.isEmpty())
        return {};
    // A 4000×3000 picture in 800×800 becomes 800×600 with its top at 100; a small picture is
    // enlarged in the same way.
    const QSizeF fitted = imageSize.scaled(bounds.size(), Qt::KeepAspectRatio);
    QRectF rect(QPointF(), fitted);
    rect.moveCenter(bounds.center());
    return rect;
}

void PhotosImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!image_)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fittedRect(image_->size(), rect()), *image_);
}
