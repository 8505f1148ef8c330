#pragma once

#include "Lumora/Shell/Views/ImageCollectionView.hpp"

#include <functional>
#include <memory>

class FileCollectionViewItem;
class FileThumbnailLoader;
class QKeyEvent;

/// The file grid's view: the shell's image grid over the window's files; the space bar (and the keys its bar
/// takes) go to its key handler first.
class FileCollectionView : public ImageCollectionView {
public:
    /// Items drawn by a FileCollectionViewItem over `loader` (none: the grid's own).
    explicit FileCollectionView(QSize cellSize, std::shared_ptr<FileThumbnailLoader> loader = nullptr,
                                QWidget* parent = nullptr);

    FileCollectionViewItem* fileItem() const;

    /// Answers whether it took the key; none: every key goes to the grid.
    std::function<bool(const QKeyEvent&)> keyHandler;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
