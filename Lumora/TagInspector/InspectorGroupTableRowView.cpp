#include "Lumora/TagInspector/InspectorGroupTableRowView.hpp"

#include "Lumora/Kestrel/Views/SystemColors.hpp"

#include <QPainter>
#include <QPalette>

void InspectorGroupTableRowView::draw(QPainter& painter, const QRect& bounds, const QPalette& palette) {
    // The alternating content colours are the base and the alternate base; the band takes the last.
    painter.fillRect(bounds, palette.color(QPalette::AlternateBase));
    const QRectF band(bounds.left(), bounds.bottom() + 1 - separatorHeight, bounds.width(), separatorHeight);
    painter.fillRect(band, SystemColors::separator(palette));
}
