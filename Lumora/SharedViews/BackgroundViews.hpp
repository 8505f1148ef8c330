#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

// Views that stand behind a window's content: a press on them moves the window (the window system does the move)
// and nothing can be dropped on them.

/// Fills itself with the colour controls stand on.
class BackgroundControlColor : public QWidget {
public:
    explicit BackgroundControlColor(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

/// An image behind the content.
class BackgroundImageView : public QLabel {
public:
    explicit BackgroundImageView(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

/// Looks like a button and never sends its action.
class BackgroundButton : public QPushButton {
public:
    explicit BackgroundButton(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

/// Starts moving the widget's window with the left mouse button; gives whether the window system took the move.
bool moveWindowByBackground(QWidget& widget, const QMouseEvent& event);
