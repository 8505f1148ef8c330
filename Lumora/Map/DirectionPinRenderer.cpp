/*
 * Draws a pin into an image of its own or through a painter the caller supplies. Both ways end in
 * drawPin, which lays the optional wedge down first and the dot over its tip.
 */
#include "Lumora/Map/DirectionPinRenderer.hpp"

#include "Lumora/Kestrel/Core/KestrelImage.hpp"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <limits>
#include <numbers>

QColor DirectionPinRenderer::red() {
    return QColor(255, 59, 48);
}

std::optional<QImage> DirectionPinRenderer::cgImage() const {
    // Checked before the cast, since converting a value outside the range of int is undefined.
    if (!std::isfinite(edge) || edge < 1 || edge > std::numeric_limits<int>::max())
        return std::nullopt;
    const int side = static_cast<int>(std::trunc(edge));
    return KestrelImage::rgbaDraw(side, side, [&](QImage& image) {
        QPainter painter(&image);
        drawPin(painter, color, direction, side, side, edge);
        return painter.isActive();
    });
}

std::optional<QImage> DirectionPinRenderer::nsImage() const {
    return cgImage();
}

// Angles as the drawing's own y-up system counts them, counter-clockwise from the x axis; Qt's y grows downwards, so
// a point at angle a sits at (cos a, −sin a) from the centre.
void DirectionPinRenderer::drawPin(QPainter& painter, const QColor& color, const std::optional<double>& direction,
                                   int width, int height, double edge) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF center(width / 2.0, height / 2.0);
    if (direction) {
        const double radius = 0.4 * edge;
        // Turns a compass direction into a counter-clockwise angle, 90 degrees minus the
        // direction: 0 gives 90 (up) and 90 gives 0 (right).
        const double angle = std::numbers::pi - (*direction * std::numbers::pi / 180 + std::numbers::pi / 2);
        const QRectF circle(center - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        const double degrees = angle * 180 / std::numbers::pi;
        QPainterPath wedge;
        wedge.moveTo(center);
        // Starts 18 degrees before the heading and sweeps 36, so the heading halves the wedge: for
        // 90, from -18 to 18.
        wedge.arcTo(circle, degrees - 18, 36);
        wedge.lineTo(center);
        wedge.setFillRule(Qt::WindingFill);
        QPainterPath heading;
        heading.moveTo(center);
        heading.lineTo(center + QPointF(std::cos(angle), -std::sin(angle)) * radius);
        painter.fillPath(wedge, QColor::fromRgbF(0.7f, 0.7f, 0.7f, 0.3f));
        painter.strokePath(heading, QPen(QColor::fromRgbF(0.3f, 0.3f, 0.3f, 0.6f), 1));
        painter.strokePath(wedge, QPen(color, 2));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Both radii are fixed and do not grow with edge; 7 under 5 leaves a white ring 2 wide.
    painter.drawEllipse(center, 7.0, 7.0);
    painter.setBrush(color);
    painter.drawEllipse(center, 5.0, 5.0);
}
