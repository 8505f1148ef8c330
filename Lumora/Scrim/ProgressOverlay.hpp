#pragma once

#include <QPointer>
#include <QWidget>

#include <string>

class QLabel;

/// A title and a subtitle with a busy indicator over a whole window, which takes no input while it is shown.
class ProgressOverlay {
public:
    ProgressOverlay() = default;
    ~ProgressOverlay();
    ProgressOverlay(const ProgressOverlay&) = delete;
    ProgressOverlay& operator=(const ProgressOverlay&) = delete;

    void setTitle(const std::string& title);
    void setSubtitle(const std::string& subtitle);
    const std::string& title() const { return title_; }
    const std::string& subtitle() const { return subtitle_; }

    /// Covers `window` until `hide()`; nothing without a window.
    void show(QWidget* window);
    void hide();
    bool isShown() const;
    QWidget* view() const { return view_.data(); }

private:
    std::string title_;
    std::string subtitle_;
    QPointer<QWidget> view_;
    QPointer<QLabel> titleLabel_;
    QPointer<QLabel> subtitleLabel_;
};
