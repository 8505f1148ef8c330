#pragma once

#include <QListView>

class ImageCollectionViewItem;

/// A grid of images drawn by an ImageCollectionViewItem (its item delegate): a click, a double click or a rubber
/// band hits an item only on its drawn image, so a click in the margin around an image selects nothing; a key
/// selects the items it moves to, drawn or not.
class ImageCollectionView : public QListView {
public:
    /// A grid of cells of `cellSize`, drawn by `item` (the view takes it over).
    ImageCollectionView(ImageCollectionViewItem* item, QSize cellSize, QWidget* parent = nullptr);

    ImageCollectionViewItem* item() const { return item_; }

    /// The item whose drawn image is at `point` (viewport coordinates), or none.
    QModelIndex indexAt(const QPoint& point) const override;

    /// The width the items are laid out in: the viewport's with room for the vertical scroll bar whether it shows
    /// or not, as the list view lays them out, so item sizes made from it never depend on the scroll bar their own
    /// layout brings or takes away.
    int layoutWidth() const;

protected:
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ImageCollectionViewItem* item_;
    bool selectingByKey_ = false;
};
