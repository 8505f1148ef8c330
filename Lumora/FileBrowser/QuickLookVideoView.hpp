#pragma once

#include <QVideoFrame>
#include <QWidget>

/// The video area of the Quick Look window: the last frame its player handed it, fitted with its aspect ratio
/// kept, on black. A plain widget: the player owns the multimedia objects that make the frames.
class QuickLookVideoView : public QWidget {
public:
    explicit QuickLookVideoView(QWidget* parent = nullptr);

    const QVideoFrame& frame() const { return frame_; }
    /// Shows the frame (an invalid one: none).
    void setFrame(const QVideoFrame& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVideoFrame frame_;
};
