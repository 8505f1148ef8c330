#include "Lumora/FileBrowser/GridSliderView.hpp"

#include <QHBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

/// The slider's integer positions per unit of value.
constexpr int positions = 1000;

int position(double value) {
    return static_cast<int>(std::lround(value * positions));
}

} // namespace

GridSliderView::GridSliderView(QWidget* parent)
    : QWidget(parent)
    , slider_(new QSlider(Qt::Horizontal, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addWidget(slider_, 0, Qt::AlignVCenter);
    slider_->setRange(0, positions);
    slider_->setSingleStep(positions / 10);
    slider_->setPageStep(static_cast<int>(std::lround(step * positions)));
    slider_->setTracking(true);
    slider_->setValue(position(value_));
    slider_->setAttribute(Qt::WA_MacMiniSize);
    connect(slider_, &QSlider::sliderPressed, this, [this] { slide(Phase::start); });
    connect(slider_, &QSlider::sliderMoved, this, [this] { slide(Phase::course); });
    connect(slider_, &QSlider::sliderReleased, this, [this] { slide(Phase::end); });
    // A click on the track, an arrow key or the wheel: a step, as the zoom buttons make.
    connect(slider_, &QSlider::valueChanged, this, [this](int position) {
        if (slider_->isSliderDown())
            return;
        value_ = static_cast<double>(position) / positions;
        send(clickAction);
    });
}

void GridSliderView::setValue(double value) {
    value_ = std::clamp(value, 0.0, 1.0);
    const QSignalBlocker quiet(slider_);
    slider_->setValue(position(value_));
}

void GridSliderView::zoomIn() {
    stepBy(step);
}

void GridSliderView::zoomOut() {
    stepBy(-step);
}

void GridSliderView::stepBy(double delta) {
    // Rounded to the slider's positions, so that 0.9 + 0.2 lands on 1 and a step at an end changes nothing.
    const double stepped = std::clamp(std::round((value_ + delta) * positions) / positions, 0.0, 1.0);
    if (stepped == value_)
        return;
    setValue(stepped);
    send(clickAction);
}

void GridSliderView::slide(Phase phase) {
    setValue(static_cast<double>(slider_->sliderPosition()) / positions);
    switch (phase) {
    case Phase::start:
        return send(slideStartAction);
    case Phase::course:
        return send(slideContinueAction);
    case Phase::end:
        return send(slideStopAction);
    }
}

void GridSliderView::send(const Action& action) {
    if (action)
        action(*this);
}
