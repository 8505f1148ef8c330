/*
 * Holds the output image and maps rectangles from context units to its pixels. A refused pixel
 * size leaves the image null, after which every rectangle maps to nothing and every draw returns
 * false.
 */
#include "Glimmer/QuickLook/DrawingContext.hpp"

#include "Glimmer/QuickLook/DrawingLimits.hpp"

#include <QPainter>

DrawingContext::DrawingContext(QSizeF size, QSize pixelSize)
    : size_(size) {
    if (DrawingLimits::acceptsPicture(pixelSize)) {
        image_ = QImage(pixelSize, QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
    }
}

QRect DrawingContext::pixelRect(const QRectF& rect) const {
    if (image_.isNull() || size_.isEmpty())
        return {};
    // For a 4000×3000 context on 256×192 pixels both factors are 0.064, so a rectangle 1000 units
    // wide covers 64 pixels.
    const double sx = image_.width() / size_.width();
    const double sy = image_.height() / size_.height();
    return QRectF(rect.x() * sx, rect.y() * sy, rect.width() * sx, rect.height() * sy).toAlignedRect();
}

bool DrawingContext::draw(const QImage& picture, const QRectF& rect) {
    const QRect target = pixelRect(rect) & image_.rect();
    if (picture.isNull() || target.isEmpty() || !DrawingLimits::acceptsPicture(picture.size()))
        return false;
    const QImage stretched = picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (stretched.isNull())
        return false;
    QPainter painter(&image_);
    painter.drawImage(target.topLeft(), stretched);
    // Set only after painting, so each refusal above leaves it unchanged.
    hasDrawn_ = true;
    return true;
}
