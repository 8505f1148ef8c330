#pragma once

#include <functional>

class GridSliderView;
class PhotoCollectionView;
class PhotoCollectionViewItem;
class PhotosAlbumTableCellView;
class QDialog;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class QWidget;
class SpinningIndicator;

/// The widgets of the photo library browser, laid out: the album list (or its placeholder) beside the grid of the
/// chosen album's images (or the empty-library label), and under them the zoom controls, the indicator and the two
/// buttons. The browser's controller fills them and wires them to its actions.
struct OpenPhotosWindow {
    /// The grid's spacing between items, both ways.
    static constexpr int itemSpacing = 2;

    QDialog* window = nullptr;
    QTableView* albumsTableView = nullptr;
    PhotosAlbumTableCellView* albumCell = nullptr;
    QLabel* albumsPlaceholderView = nullptr;
    QWidget* containerView = nullptr;
    PhotoCollectionView* collectionView = nullptr;
    PhotoCollectionViewItem* collectionItem = nullptr;
    QLabel* emptyLibraryLabel = nullptr;
    SpinningIndicator* progressIndicator = nullptr;
    QPushButton* chooseButton = nullptr;
    QPushButton* cancelButton = nullptr;
    GridSliderView* zoomSlider = nullptr;
    QToolButton* zoomInButton = nullptr;
    QToolButton* zoomOutButton = nullptr;

    /// The window, whose Escape runs `cancel`.
    static OpenPhotosWindow make(std::function<void()> cancel);
};
