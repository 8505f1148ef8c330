#pragma once

#include <QImage>
#include <QWidget>

/// The picture area of the Quick Look window: the image fitted, aspect kept, 20 points inside the view; a new
/// image fades in over the old one.
class QuickLookPictureView : public QWidget {
public:
    static constexpr int inset = 20;

    explicit QuickLookPictureView(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    /// Shows the image (null: none), fading over `duration` seconds.
    void setImage(const QImage& image, double duration);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    QImage previous_;
    qreal fade_ = 1;
};
