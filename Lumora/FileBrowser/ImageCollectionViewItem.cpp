/*
 * Works out where an image lies in its cell and uses that one rectangle for painting, the
 * selection border and the hit tests, so that what can be clicked matches what is drawn.
 * Subclasses supply the picture and its size; everything here is computed from them on each call,
 * with no state kept.
 */
#include "Lumora/FileBrowser/ImageCollectionViewItem.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

QRectF ImageCollectionViewItem::drawRect(const QRectF& item) {
    return item.adjusted(inset, inset, -inset, -inset);
}

QRectF ImageCollectionViewItem::imageRect(const QRectF& item, const QSizeF& contentsSize) const {
    const QRectF area = drawRect(imageArea(item));
    // The empty rectangle contains no point and meets no other, so an item without a usable size
    // cannot be hit.
    if (contentsSize.isEmpty() || area.isEmpty())
        return {};
    // A 400 by 200 image in a 200 by 200 cell has an area of 192 by 192. Fitted, it becomes 192 by
    // 96, centred from 52 to 148 down the cell; filling, it becomes 384 by 192 and is cut to the
    // area below.
    const QSizeF placed = contentsSize.scaled(area.size(), imageShouldFillContent() ? Qt::KeepAspectRatioByExpanding
                                                                                    : Qt::KeepAspectRatio);
    QRectF rect(QPointF(), placed);
    rect.moveCenter(area.center());
    return rect.intersected(area);
}

QRectF ImageCollectionViewItem::borderRect(const QRectF& item, const QSizeF& contentsSize) const {
    return imageRect(item, contentsSize).adjusted(-inset, -inset, inset, inset);
}

bool ImageCollectionViewItem::containsPoint(const QRectF& item, const QModelIndex& index, const QPointF& point) const {
    const auto size = displayedContentsSize(index);
    return size && imageRect(item, *size).contains(point);
}

bool ImageCollectionViewItem::intersectsRect(const QRectF& item, const QModelIndex& index, const QRectF& rect) const {
    const auto size = displayedContentsSize(index);
    return size && imageRect(item, *size).intersects(rect);
}

void ImageCollectionViewItem::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const auto size = displayedContentsSize(index);
    if (!size)
        return;
    const QRectF item = option.rect;
    painter->save();
    // The picture is placed by its own size but the border by the reported one, so both need the
    // same proportions to line up. A null picture with a reported size still gets its border.
    paintContents(*painter, item, displayedContents(index));
    painter->setRenderHint(QPainter::Antialiasing);
    paintSelectionBorder(*painter, option, borderRect(item, *size));
    painter->restore();
}

void ImageCollectionViewItem::paintContents(QPainter& painter, const QRectF& item, const QImage& contents) const {
    if (contents.isNull())
        return;
    const QSizeF size(contents.size());
    const QRectF image = imageRect(item, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(image, defaultCornerRadius(), defaultCornerRadius());
    // The clip follows the cut rectangle, not the scaled image, so the rounded corners show at the
    // visible edge of a filled image too.
    painter.setClipPath(clip);
    // The whole image scaled into the placed rectangle around the drawn one (a filled image overflows it).
    QRectF placed(QPointF(),
                  size.scaled(drawRect(imageArea(item)).size(),
                              imageShouldFillContent() ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    // The cut is even on both sides, so the two centres coincide: an image 384 wide around a drawn
    // 192 loses 96 at each side.
    placed.moveCenter(image.center());
    painter.drawImage(placed, contents);
    painter.restore();
}

void ImageCollectionViewItem::paintSelectionBorder(QPainter& painter, const QStyleOptionViewItem& option,
                                                   const QRectF& border) const {
    if (!option.state.testFlag(QStyle::State_Selected))
        return;
    // Without a widget in the option the focus is unknown and the secondary colour is used.
    const bool focused = option.widget && option.widget->hasFocus();
    const QColor colour =
        focused ? option.palette.color(QPalette::Highlight) : option.palette.color(QPalette::PlaceholderText);
    // A pen is centred on its path, so moving the path in by half its width, 1.5, keeps the whole
    // line inside the border rectangle. With an inset of 4 and a line of 3, a gap of 1 remains
    // around the image.
    const qreal half = borderWidth / 2.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(border.adjusted(half, half, -half, -half), borderCornerRadius(), borderCornerRadius());
    painter.restore();
}
