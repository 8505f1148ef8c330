#include "Lumora/FileBrowser/FileCollectionView.hpp"

#include "Lumora/FileBrowser/FileCollectionViewItem.hpp"

#include <QKeyEvent>

FileCollectionView::FileCollectionView(QSize cellSize, std::shared_ptr<FileThumbnailLoader> loader, QWidget* parent)
    : ImageCollectionView(new FileCollectionViewItem(std::move(loader)), cellSize, parent) {
    fileItem()->setView(this);
}

FileCollectionViewItem* FileCollectionView::fileItem() const {
    return static_cast<FileCollectionViewItem*>(item());
}

void FileCollectionView::keyPressEvent(QKeyEvent* event) {
    if (keyHandler && keyHandler(*event))
        return event->accept();
    ImageCollectionView::keyPressEvent(event);
}
