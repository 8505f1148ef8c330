/*
 * A timer advances a step counter and asks for a repaint, and painting draws the ticks for that
 * step. `paintTicks` depends on its arguments alone, so other views can use it with a step of
 * their own.
 */
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"

#include <QPainter>

SpinningIndicator::SpinningIndicator(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setInterval(stepMilliseconds);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % tickCount;
        update();
    });
}

void SpinningIndicator::startAnimation() {
    timer_.start();
}

void SpinningIndicator::stopAnimation() {
    // The step is kept, so the next start goes on from the same position.
    timer_.stop();
}

void SpinningIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintTicks(painter, rect(), step_, palette().color(QPalette::WindowText));
}

void SpinningIndicator::paintTicks(QPainter& painter, const QRectF& area, int step, QColor colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(area.width(), area.height());
    painter.translate(area.center());
    for (int tick = 0; tick < tickCount; ++tick) {
        // The newest tick is the darkest; the others fade behind it.
        const int age = ((step - tick) % tickCount + tickCount) % tickCount;
        // At step 2, tick 5 has age (-3 + 8) % 8 = 5 and alpha 1 - 0.8 * 5 / 7, about 0.43. Alpha
        // runs from 1 at age 0 to 0.2 at age 7, replacing the alpha passed in.
        colour.setAlphaF(1.0 - 0.8 * age / (tickCount - 1));
        painter.setPen(QPen(colour, side / 8, Qt::SolidLine, Qt::RoundCap));
        // For a side of 16 the line runs from 4 to 7 out of the centre; the round cap of the 2
        // wide pen ends it at 8, just on the edge.
        painter.drawLine(QPointF(0, -side / 4), QPointF(0, -side / 2 + side / 16));
        painter.rotate(360.0 / tickCount);
    }
    painter.restore();
}
