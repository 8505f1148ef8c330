#include "Lumora/Support/Pump.hpp"
#include "Vellum/PhotosImageView.hpp"
#include "Vellum/PhotosRoundBlackView.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>

namespace {

// The view's own drawing (no window background) in a transparent picture of its size.
QImage drawn(QWidget& view) {
    QImage picture(view.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    view.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Counts the paint events the view gets.
class CountingImageView : public PhotosImageView {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        PhotosImageView::paintEvent(event);
    }
};

TEST(VellumImageView, WithoutAPictureItDrawsOnlyBlack) {
    PhotosImageView view;
    view.resize(60, 40);
    const QImage picture = drawn(view);
    for (const QPoint point : {QPoint(0, 0), QPoint(30, 20), QPoint(59, 39)})
        EXPECT_EQ(picture.pixelColor(point), QColor(Qt::black));
    view.setImage(QImage());
    EXPECT_FALSE(view.image()) << "a null picture is none";
}

TEST(VellumImageView, AWidePictureFillsTheWidthAndATallOneTheHeightWithBlackAround) {
    struct Case {
        QSize view;
        QSize image;
        QRectF fitted;
    };
    const Case cases[] = {
        {{100, 200}, {400, 200}, {0, 75, 100, 50}},   // wide in tall
        {{200, 100}, {100, 400}, {87.5, 0, 25, 100}}, // tall in wide
        {{200, 100}, {20, 10}, {0, 0, 200, 100}},     // small, scaled up
    };
    for (const auto& [viewSize, imageSize, fitted] : cases) {
        EXPECT_EQ(PhotosImageView::fittedRect(imageSize, QRectF(QPointF(), viewSize)), fitted);
        PhotosImageView view;
        view.resize(viewSize);
        view.setImage(filled(imageSize, Qt::red));
        const QImage picture = drawn(view);
        const QPointF centre = fitted.center();
        EXPECT_EQ(picture.pixelColor(centre.toPoint()), QColor(Qt::red)) << viewSize.width();
        if (fitted.top() > 1) {
            EXPECT_EQ(picture.pixelColor(viewSize.width() / 2, 1), QColor(Qt::black));
        }
        if (fitted.left() > 1) {
            EXPECT_EQ(picture.pixelColor(1, viewSize.height() / 2), QColor(Qt::black));
        }
    }
    EXPECT_TRUE(PhotosImageView::fittedRect({0, 10}, {0, 0, 100, 100}).isEmpty());
}

TEST(VellumImageView, EachNewPictureRedrawsTheView) {
    CountingImageView view;
    view.resize(40, 40);
    view.show();
    testsupport::pumpEvents();
    const int before = view.paints;
    view.setImage(filled({10, 10}, Qt::red));
    testsupport::pumpEvents();
    const int afterFirst = view.paints;
    EXPECT_GT(afterFirst, before);
    view.setImage(filled({10, 10}, Qt::blue));
    testsupport::pumpEvents();
    EXPECT_GT(view.paints, afterFirst);
}

TEST(VellumRoundBlackView, ItFillsARoundedTranslucentDarkGreyAndMovesTheWindow) {
    PhotosRoundBlackView view;
    view.resize(80, 40);
    EXPECT_TRUE(view.mouseDownCanMoveWindow());
    EXPECT_EQ(PhotosRoundBlackView::cornerRadius, 10);
    const QColor grey = PhotosRoundBlackView::fillColor();
    EXPECT_NEAR(grey.redF(), 0.2, 0.01);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_NEAR(grey.alphaF(), 0.9, 0.01);
    const QImage picture = drawn(view);
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0) << "the corner is cut";
    EXPECT_NEAR(picture.pixelColor(40, 20).alphaF(), 0.9, 0.01);
}

} // namespace
