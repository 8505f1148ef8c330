#pragma once

#include <QWidget>

/// A dark, rounded, translucent backing behind controls; a press on it moves the window.
class PhotosRoundBlackView : public QWidget {
public:
    static constexpr qreal cornerRadius = 10;

    explicit PhotosRoundBlackView(QWidget* parent = nullptr);

    /// Grey 0.2 at alpha 0.9.
    static QColor fillColor();
    bool mouseDownCanMoveWindow() const { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
