#pragma once

#include "Lumora/FileBrowser/ImageCollectionView.hpp"

#include <QSizeF>

#include <functional>
#include <vector>

class PhotoCollectionViewItem;

/// The grid of a photo library's items: the shell's image grid laid out as a flow of items of a set size, the set
/// spacings apart (to the pixel), as many columns as fit `layoutWidth()`; it gives its item the visible items
/// before each drawing, and lets its owner decide what a click selects.
class PhotoCollectionView : public ImageCollectionView {
public:
    /// Items drawn by `item` (the view takes it over), `cellSize` until an item size is set.
    PhotoCollectionView(PhotoCollectionViewItem* item, QSize cellSize, QWidget* parent = nullptr);

    PhotoCollectionViewItem* photoItem() const;

    /// The item size (as set, fractions kept) and the smallest gaps between items of a row and between rows.
    QSizeF itemSize() const { return itemSize_; }
    void setItemSize(QSizeF size);
    double minimumInteritemSpacing() const { return interitemSpacing_; }
    double minimumLineSpacing() const { return lineSpacing_; }
    void setMinimumInteritemSpacing(double spacing);
    void setMinimumLineSpacing(double spacing);
    /// How many items fit in a row.
    int columnCount() const;

    /// Asked which rows a click on an item selects, with the rows it proposes (the clicked one) and the click's
    /// modifiers; a plain click has emptied the selection first. The answer replaces the selection. None: the list
    /// view's own rules. Not asked for a click with Control (it toggles the item).
    std::function<std::vector<int>(const std::vector<int>& proposed, Qt::KeyboardModifiers modifiers)>
        shouldSelectItems;

    /// The indexes and areas of the items the viewport shows now.
    std::vector<std::pair<QModelIndex, QRect>> visibleItems() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLayout();

    QSizeF itemSize_;
    double interitemSpacing_ = 0;
    double lineSpacing_ = 0;
};
