#pragma once

#include <QAbstractButton>

/// An on-off switch: a rounded track with a knob that sits on the right, over the accent colour, while on. A click
/// or the space bar flips it; `clicked` follows a flip by the user, `toggled` every change.
class SwitchButton : public QAbstractButton {
public:
    explicit SwitchButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {38, 22}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};
