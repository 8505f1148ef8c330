#pragma once

#include <QImage>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

/// The drawing of the items of an image grid: each item's image fitted (or filled) into the item less 4 points on
/// every side, with rounded corners, and a selection border 3 points wide, 4 points around exactly the drawn
/// image, in the accent colour while the grid has the focus and in a secondary colour otherwise. The hit tests
/// of the grid (clicks, double clicks, rubber bands) use the drawn image only. Subclasses say what an item shows.
class ImageCollectionViewItem : public QStyledItemDelegate {
public:
    static constexpr int inset = 4;
    static constexpr int borderWidth = 3;

    using QStyledItemDelegate::QStyledItemDelegate;

    /// The image an item shows.
    virtual QImage displayedContents(const QModelIndex& index) const = 0;
    /// The size of that image; none: nothing to draw, and nothing to hit.
    virtual std::optional<QSizeF> displayedContentsSize(const QModelIndex& index) const = 0;
    /// Whether the image covers the whole drawing area (cut at its edges) instead of fitting inside it.
    virtual bool imageShouldFillContent() const { return false; }
    virtual qreal defaultCornerRadius() const { return 4; }
    virtual qreal borderCornerRadius() const { return 4; }
    /// The part of an item's area given to its image (the whole area; an item that draws more beside the image
    /// keeps the rest).
    virtual QRectF imageArea(const QRectF& item) const { return item; }

    /// Runs on a double click on an item's drawn image.
    std::function<void(const QModelIndex&)> doubleAction;

    /// An area less the inset.
    static QRectF drawRect(const QRectF& item);
    /// The drawn image within the item's area, for a contents size.
    QRectF imageRect(const QRectF& item, const QSizeF& contentsSize) const;
    /// The image rectangle grown by the inset.
    QRectF borderRect(const QRectF& item, const QSizeF& contentsSize) const;

    /// Whether `point` falls on the drawn image of the item at `item`.
    bool containsPoint(const QRectF& item, const QModelIndex& index, const QPointF& point) const;
    /// Whether `rect` touches the drawn image of the item at `item`.
    bool intersectsRect(const QRectF& item, const QModelIndex& index, const QRectF& rect) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// Draws an image as an item at `item` draws its contents (its own size placing it).
    void paintContents(QPainter& painter, const QRectF& item, const QImage& contents) const;
    /// Draws the selection border along `border` when the item is selected.
    void paintSelectionBorder(QPainter& painter, const QStyleOptionViewItem& option, const QRectF& border) const;
};
