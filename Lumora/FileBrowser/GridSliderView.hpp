#pragma once

#include <QSlider>
#include <QWidget>

#include <functional>

/// The zoom control of the file grid: a small slider from 0 to 1 (no buttons), with zoom-in and zoom-out steps of
/// 0.2, that reports a drag as a start, continue and stop action and every other change of its value (a step, a
/// click on its track, an arrow key) as its click action.
class GridSliderView : public QWidget {
public:
    using Action = std::function<void(GridSliderView&)>;

    static constexpr double step = 0.2;

    explicit GridSliderView(QWidget* parent = nullptr);

    Action clickAction;
    Action slideStartAction;
    Action slideContinueAction;
    Action slideStopAction;

    double value() const { return value_; }
    /// Sets the value (clamped to 0…1) and the slider's; sends nothing.
    void setValue(double value);

    QSlider* slider() const { return slider_; }

    void zoomIn();
    void zoomOut();

    QSize sizeHint() const override { return {60, 24}; }

private:
    enum class Phase { start, course, end };

    void stepBy(double delta);
    void slide(Phase phase);
    void send(const Action& action);

    double value_ = 0.5;
    QSlider* slider_;
};
