#pragma once

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <string>

/// A short message with an image, shown over the middle of a window; it fades away by itself.
class MessageOverlay {
public:
    MessageOverlay() = default;
    ~MessageOverlay();
    MessageOverlay(const MessageOverlay&) = delete;
    MessageOverlay& operator=(const MessageOverlay&) = delete;

    /// Seconds the message stays before it fades.
    double displayDuration = 1.0;
    QIcon image;
    std::string message;

    /// Shows the message over `window` (replacing one shown there before); nothing without a window.
    void show(QWidget* window);
    bool isShown() const;
    /// The overlay's view while shown.
    QWidget* view() const { return view_.data(); }

private:
    QPointer<QWidget> view_;
};
