#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

/// What a reply's drawing routine draws into: a picture of a fixed pixel size standing for a context of the reply's
/// size, so that a rectangle given in context units lands, scaled, on the picture's pixels. Starts transparent.
class DrawingContext {
public:
    /// A context of `size` drawn onto `pixelSize` pixels; its image is null when the pixels cannot be allocated.
    DrawingContext(QSizeF size, QSize pixelSize);

    QSizeF size() const { return size_; }
    const QImage& image() const { return image_; }

    /// The pixels that a rectangle in context units covers (rounded outwards to whole pixels).
    QRect pixelRect(const QRectF& rect) const;

    /// Draws the picture stretched over the rectangle (context units), whatever its own size; false when nothing
    /// could be drawn.
    bool draw(const QImage& picture, const QRectF& rect);
    /// Whether a picture has been drawn.
    bool hasDrawn() const { return hasDrawn_; }

private:
    QSizeF size_;
    QImage image_;
    bool hasDrawn_ = false;
};
