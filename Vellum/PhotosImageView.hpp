#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <optional>

/// Shows one picture on black, as large as the view allows with its aspect ratio kept, centred.
class PhotosImageView : public QWidget {
public:
    explicit PhotosImageView(QWidget* parent = nullptr);

    const std::optional<QImage>& image() const { return image_; }
    /// Every change redraws the view; a null image counts as none.
    void setImage(std::optional<QImage> image);

    /// Where a picture of `imageSize` is drawn in `bounds`: the largest rectangle of its aspect ratio that fits,
    /// centred; empty for an empty size.
    static QRectF fittedRect(const QSizeF& imageSize, const QRectF& bounds);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QImage> image_;
};
