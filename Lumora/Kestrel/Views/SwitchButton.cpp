/*
 * Paints the switch by hand from the state the base button keeps: first the track, then the knob,
 * then a ring when it has the focus. Clicks, keys and toggling are left to the base class.
 */
#include "Lumora/Kestrel/Views/SwitchButton.hpp"

#include "Lumora/Kestrel/Views/SystemColors.hpp"

#include <QPainter>
#include <QPainterPath>

SwitchButton::SwitchButton(QWidget* parent)
    : QAbstractButton(parent) {
    setCheckable(true);
    // The switch takes the focus by the Tab key, not by a click.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

bool SwitchButton::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

void SwitchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = sizeHint();
    // The half-pixel inset keeps the one-pixel outline sharp and inside the widget: the 38 by 22
    // hint gives a 37 by 21 track, centred vertically.
    const QRectF track(QPointF(0.5, (height() - size.height()) / 2 + 0.5), size - QSizeF(1, 1));
    const qreal radius = track.height() / 2;
    const QPalette& colours = palette();
    QColor fill = isChecked() ? SystemColors::controlAccent(colours)
                              : SystemColors::blended(SystemColors::controlBackground(colours), 0.25,
                                                      SystemColors::secondaryLabel(colours));
    if (!isEnabled())
        fill.setAlphaF(fill.alphaF() * 0.5);
    painter.setPen(QPen(SystemColors::separator(colours), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);

    const qreal knob = track.height() - 4;
    // The knob keeps 2 pixels from the track's edge. With a 37 by 21 track it is 17 wide and
    // starts at 2.5 when off, at 37.5 - 2 - 17 = 18.5 when on.
    const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(SystemColors::controlAccent(colours), 2));
        // The radius grows with the rectangle, so the ring stays parallel to the track's ends.
        painter.drawRoundedRect(track.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
    }
}
