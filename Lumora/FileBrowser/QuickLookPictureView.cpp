/*
 * Paints an image centred in its area and cross-fades to the next one: setImage() starts an
 * animation whose steps move `fade_` from 0 to 1 and repaint.
 */
#include "Lumora/FileBrowser/QuickLookPictureView.hpp"

#include <QPainter>
#include <QVariantAnimation>

QuickLookPictureView::QuickLookPictureView(QWidget* parent)
    : QWidget(parent) {}

void QuickLookPictureView::setImage(const QImage& image, double duration) {
    // Copies of a QImage share their cache key, so setting the same picture again does not restart
    // the fade.
    if (image.cacheKey() == image_.cacheKey() && image.isNull() == image_.isNull())
        return;
    previous_ = image_;
    image_ = image;
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(static_cast<int>(duration * 1000));
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        fade_ = value.toReal();
        update();
    });
    connect(animation, &QVariantAnimation::finished, this, [this] { previous_ = QImage(); });
    fade_ = 0;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void QuickLookPictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const auto draw = [&](const QImage& picture, qreal opacity) {
        if (picture.isNull() || area.isEmpty() || opacity <= 0)
            return;
        // In an area of 200 by 100, a 400 by 400 picture becomes 100 by 100; smaller pictures are
        // enlarged.
        QRectF placed(QPointF(), QSizeF(picture.size()).scaled(area.size(), Qt::KeepAspectRatio));
        placed.moveCenter(area.center());
        painter.setOpacity(opacity);
        painter.drawImage(placed, picture);
    };
    // At a fade of 0.25 the old picture is drawn at 0.75 and the new one over it at 0.25.
    draw(previous_, 1 - fade_);
    draw(image_, fade_);
}
