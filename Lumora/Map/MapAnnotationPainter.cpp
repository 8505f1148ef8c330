/*
 * Paints a laid-out list in two passes, first markers and images, then titles, so that no balloon
 * covers a title. It decides nothing about placement: order, visibility and frames are taken as
 * the layout left them, and the painter's own state is restored at the end.
 */
#include "Lumora/Map/MapAnnotationPainter.hpp"

#include <QPainter>
#include <QPainterPath>

namespace {

void drawMarker(QPainter& painter, const PlacedAnnotation& item) {
    const QRectF frame = item.frame;
    const double radius = frame.width() / 2;
    const QPointF center(frame.center().x(), frame.top() + radius);
    QPainterPath balloon;
    balloon.moveTo(item.point);
    // The arc starts at 240 degrees and sweeps 300 clockwise to 300 degrees, leaving a 60 degree
    // gap at the bottom. The lines joining its ends to the tip form the point.
    balloon.arcTo(QRectF(center - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), 240, -300);
    balloon.closeSubpath();
    painter.setPen(QPen(QColor(0, 0, 0, 70), 1));
    painter.setBrush(item.view.markerTintColor);
    painter.drawPath(balloon);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(center, radius * 0.36, radius * 0.36);
}

// The item must have a title frame, as it is dereferenced unchecked.
void drawTitle(QPainter& painter, const PlacedAnnotation& item) {
    const QRectF frame = *item.titleFrame;
    // The layout adds 6 to the text's width, so with the same font only titles capped at 160 are
    // shortened.
    const QString text = painter.fontMetrics().elidedText(item.title, Qt::ElideRight, int(frame.width() - 4));
    QPainterPath path;
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text);
    path.addText(QPointF(frame.center().x() - width / 2, frame.top() + 1 + metrics.ascent()), painter.font(), text);
    painter.setBrush(Qt::NoBrush);
    // The halo is stroked first; the fill then covers the half of the stroke that lies inside the
    // letters.
    painter.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawPath(path);
}

} // namespace

void MapAnnotationPainter::draw(QPainter& painter, const std::vector<PlacedAnnotation>& placed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const auto& item : placed) {
        if (!item.shown)
            continue;
        if (item.view.kind == MapAnnotationView::Kind::marker)
            drawMarker(painter, item);
        else if (!item.view.image.isNull())
            painter.drawImage(item.frame, item.view.image);
    }
    for (const auto& item : placed)
        if (item.titleFrame)
            drawTitle(painter, item);
    painter.restore();
}
