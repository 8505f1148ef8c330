#pragma once

#include <QColor>
#include <QRectF>
#include <QTimer>
#include <QWidget>

/// A small indeterminate progress indicator: ticks around a circle, turning while it animates.
class QPainter;

class SpinningIndicator : public QWidget {
public:
    /// The ticks around the circle: the steps of one turn.
    static constexpr int tickCount = 8;
    /// The time between two steps.
    static constexpr int stepMilliseconds = 100;

    explicit SpinningIndicator(QWidget* parent = nullptr);

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return timer_.isActive(); }

    QSize sizeHint() const override { return {16, 16}; }

    /// Draws the ticks centred in `area` at one step of the turn, for views that draw an indicator themselves.
    static void paintTicks(QPainter& painter, const QRectF& area, int step, QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int step_ = 0;
};
