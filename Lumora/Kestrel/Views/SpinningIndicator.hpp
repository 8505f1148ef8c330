#pragma once

#include <QTimer>
#include <QWidget>

/// A small indeterminate progress indicator: ticks around a circle, turning while it animates.
class SpinningIndicator : public QWidget {
public:
    explicit SpinningIndicator(QWidget* parent = nullptr);

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return timer_.isActive(); }

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int step_ = 0;
};
