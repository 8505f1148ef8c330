#pragma once

#include "Lumora/FileBrowser/ImageCollectionView.hpp"

#include <cstddef>
#include <functional>
#include <memory>

class FileCollectionViewItem;
class FileThumbnailLoader;
class QKeyEvent;
class QMimeData;

/// The file grid's view: the shell's image grid over the window's files; the space bar (and the keys its bar
/// takes) go to its key handler first.
class FileCollectionView : public ImageCollectionView {
public:
    /// The margin around the items, inside the scroll bars.
    static constexpr int contentInset = 10;

    /// Items drawn by a FileCollectionViewItem over `loader` (none: the grid's own).
    explicit FileCollectionView(QSize cellSize, std::shared_ptr<FileThumbnailLoader> loader = nullptr,
                                QWidget* parent = nullptr);

    FileCollectionViewItem* fileItem() const;

    /// Answers whether it took the key; none: every key goes to the grid.
    std::function<bool(const QKeyEvent&)> keyHandler;
    /// A click on an item while Shift is held (its row); answers whether it took the click.
    std::function<bool(int row)> shiftClickHandler;
    /// The drag data of the selected items; none: nothing is dragged.
    std::function<std::unique_ptr<QMimeData>()> dragWriter;
    /// What a drop may do; `fromGrid` when this grid's items are dragged.
    std::function<Qt::DropActions(const QMimeData& data, bool fromGrid)> dropValidator;
    /// Takes a drop before the item at `row` (the file count: after the last); answers whether it was taken.
    std::function<bool(const QMimeData& data, std::size_t row)> dropAcceptor;

    /// The row a drop at `point` goes before: the item under it, else after the last.
    std::size_t dropRow(const QPoint& point) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool acceptsDrag(QDropEvent& event) const;
};
